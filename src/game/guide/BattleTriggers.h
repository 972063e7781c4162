#pragma once

#include "game/guide/TriggerBase.h"

class Platform;

// The guides that begin in a fight. The map tells the first two of each campaign fight, in this order.

// Shows the first gate that stands in the army's way.
class WallDefenseTrigger : public TriggerBase {
public:
    static void OnStartBattle(Ref<Platform> player, Ref<Platform> target);

private:
    void OnCreate() override { Instance = this; }
    bool IsShowGuide() override { return true; }

    static inline Ref<WallDefenseTrigger> Instance;
};

// Warns of the first building that calls its neighbours for help.
class CallHelpTrigger : public TriggerBase {
public:
    static void OnStartBattle(Ref<Platform> player, Ref<Platform> target);

private:
    void OnCreate() override { Instance = this; }
    bool IsShowGuide() override { return true; }

    static inline Ref<CallHelpTrigger> Instance;
};

// Has the player fire the first hero's skill.
class HeroSkillTrigger : public TriggerBase {
    bool IsShowGuide() override;
    void OnGuideStarted() override;
    void AfterUpdate() override;
};
