#pragma once

#include "game/guide/TriggerBase.h"

// The guides that begin on the home page.

// The first steps: the speaker, the map, the first fights and the camp.
class NewUserTrigger : public TriggerBase {
    bool IsShowGuide() override;
};

// Refilling the army from the saved formation.
class LoadSoldierTrigger : public TriggerBase {
    bool IsShowGuide() override;
};

// Recruiting, in stage group `stage`, once the camp has room for `population`.
class BuildSolidersTrigger : public TriggerBase {
public:
    void Bind(Binder& bind) override;

private:
    bool IsShowGuide() override;

    int stage = 0;
    int population = 10;
};

// Upgrading the main building, once in each stage group from `stageMin` up to, but without, `stageMax`.
class UpgradeMainTrigger : public TriggerBase {
public:
    void Bind(Binder& bind) override;

private:
    bool IsShowGuide() override;
    std::string GetKey() const override;

    int stageMin = 3;
    int stageMax = 6;
};

// The first level-up of a unit.
class UpgradeSoldierTrigger : public TriggerBase {
public:
    static void OnShowUpgradeButton();

private:
    void OnCreate() override { Instance = this; }
    bool IsShowGuide() override;

    static inline Ref<UpgradeSoldierTrigger> Instance;
};

// Reviving the first hero that falls.
class HeroReviveTrigger : public TriggerBase {
    bool IsShowGuide() override;
};
