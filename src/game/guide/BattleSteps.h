#pragma once

#include "game/guide/MapSteps.h"

class BattleSkillItem;
class Door;
class SummonSkillItem;

// The steps that hold a fight while they are shown.

// Makes a gate glow, until any touch.
class WallDefense : public MapMarkerStep {
public:
    static inline Ref<Door> targetDoor;

    bool IsStepCanEnd(const GuideStepData&) override;
    void OnStepWillStart(const GuideStepData&) override;
    void OnAfterStepShow(const GuideStepData&) override;
    void OnStepEnd(const GuideStepData&) override;

private:
    std::optional<Vec2> MarkedPoint() const override;

    bool isCanEnd = false;
};

// Has the player select the summon button. The fight stays held for the step that follows.
class BattleBuildSoldiers : public StepCustom {
public:
    void Bind(Binder& bind) override;
    bool IsStepCanStart(const GuideStepData&) override;
    bool IsStepCanEnd(const GuideStepData&) override;
    void OnBeforeStepShow(const GuideStepData&) override;

private:
    Ref<SummonSkillItem> item;
};

// Has the player plant the summon flag. The camera goes to the step's x and y unless its z is 1; with any z but 0 only
// a tap ends it.
class BattleClickPlatform : public StepCustom {
public:
    bool IsStepCanEnd(const GuideStepData& step) override;
    void OnBeforeStepShow(const GuideStepData& step) override;
    void OnStepEnd(const GuideStepData&) override;
};

// Has the player fire a hero's skill as soon as it is ready. Its sub id is the skill's.
class BattleSkillButton : public StepCustom {
public:
    void Bind(Binder& bind) override;
    int GetSubId() override;
    bool IsStepCanStart(const GuideStepData&) override;
    bool IsStepCanEnd(const GuideStepData&) override { return false; }
    void OnStepWillStart(const GuideStepData&) override;
    void OnBeforeStepShow(const GuideStepData&) override;
    void OnStepEnd(const GuideStepData&) override;

private:
    Ref<BattleSkillItem> item;
};
