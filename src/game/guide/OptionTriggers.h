#pragma once

#include "engine/scene/Component.h"
#include "game/guide/GuideStepData.h"

// On the camp page: has the hint hand point at the next unit worth buying, or at the button that loads the formation.
class BuildSoldiersOptionTrigger : public Component {
public:
    void Bind(Binder& bind) override;

    // Explains the population counter first; the hints follow.
    static void CheckAndShowOptionGuideFirstTime();
    static void CheckAndShowOptionGuide();

private:
    void OnEnabled() override { isShowGuide = false; }
    void OnDisabled() override;
    void AfterUpdate() override;

    // Null when there is nothing to advise.
    const GuideStepData* FindStep() const;

    static inline bool isShowGuide = false;
    static inline bool isShowFirstGuide = false;
    static const class StaticReset reset;

    // Of the list of recruits.
    Ref<Node> content;
    // The advice for main-building levels 2 and 3. The first step of each is not used.
    std::vector<GuideScript> cfgs;
};

// On the revive page: has the hint hand point at the first revive button.
class HeroReviveOptionTrigger : public Component {
public:
    static void CheckAndShowOptionGuide() { isShowGuide = true; }

private:
    void OnDisabled() override;
    void AfterUpdate() override;

    static inline bool isShowGuide = false;
    static const class StaticReset reset;
};
