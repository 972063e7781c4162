#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/guide/GuideStepData.h"

class GuideTypeRegister;

// The hint hand: it points at a useful button, blocks nothing, and vanishes at the next touch.
class OptionGuideMgr : public Component {
public:
    void Bind(Binder& bind) override;

    // Both are false when no hand will show: in the first stage group, during a guide, or with the target away or grey.
    static bool ShowStep(const GuideStepData& step);
    static bool ShowGuideType(GuideType type, int subId, bool rotate);
    // Whether its target is there, and what it asks for is not done yet.
    static bool IsStepCanShow(const GuideStepData& step);
    static void Hide();
    static bool IsShowGuide() { return isGuiding; }

private:
    void OnCreate() override { optionGuideMgr = this; }
    void AfterUpdate() override;
    void PointAt(Ref<GuideTypeRegister> target, bool rotate);

    static inline Ref<OptionGuideMgr> optionGuideMgr;
    static inline Tween handMoveSeq;
    // Only compared, never followed.
    static inline const GuideStepData* curStep = nullptr;
    static inline bool isGuiding = false;
    static const class StaticReset reset;

    Ref<Node> handTf;
    Tween delayedShow;
};
