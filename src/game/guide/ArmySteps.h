#pragma once

#include "game/guide/StepCustom.h"

class ButtonExpand;
class ScrollRect;
class SoldiersCampDownItem;
class SoldiersUpdradeItem;

// Has the player recruit a kind until the army holds the step's x of it, or can take no more. Its sub id is the kind.
class BuildSoliderButton : public StepCustom {
public:
    void Bind(Binder& bind) override;
    int GetSubId() override;
    bool IsStepCanEnd(const GuideStepData& step) override;
    void OnStepWillStart(const GuideStepData&) override { SetListFree(false); }
    void OnStepEnd(const GuideStepData&) override { SetListFree(true); }

private:
    void OnCreate() override;
    void SetListFree(bool isFree);

    Ref<SoldiersCampDownItem> soldiersCampDownItem;
    Ref<ScrollRect> scrollRect;
};

// Has the player save the formation.
class SolidersSaveButton : public StepCustom {
public:
    void Bind(Binder& bind) override;
    bool IsStepCanEnd(const GuideStepData&) override;

private:
    Ref<ButtonExpand> targetBtn;
};

// Has the player tap a card of the army's list. Its sub id is the card's kind.
class UpgradeSoliderButton : public StepCustom {
public:
    void Bind(Binder& bind) override;
    int GetSubId() override;
    bool IsStepCanEnd(const GuideStepData&) override { return false; }
    void OnBeforeStepShow(const GuideStepData&) override;
    void OnStepEnd(const GuideStepData&) override;

private:
    Ref<SoldiersUpdradeItem> soldiersUpdradeItem;
    Ref<ScrollRect> scrollRect;
};
