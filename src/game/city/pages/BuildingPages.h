#pragma once

#include "game/city/BuildingInfo.h"
#include "game/ui/BasePage.h"

class BuildingInfoItemGroup;
class BuildingUnLockHanlder;
class RewardItem;

// A dialog about one building: its picture and its figures. datas[0] is a BuildingUpgradeParam.
class BuildingPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;

protected:
    void ShowFigures(PageType page);
    int Level() const;
    void OnClickClose();

    Ref<Text> textTitle;
    BuildingUpgradeParam param;
    const BuildingCfg* cfg = nullptr;
    bool isClickUpgrade = false;

private:
    Ref<Image> imgBuildingBg;
    Ref<Image> imgIcon;
    Ref<BuildingInfoItemGroup> infoItemGroup;
};

class BuildingInfoPage : public BuildingPage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;

private:
    Ref<Text> textLevel;
    Ref<Text> textDesc;
};

// A dialog about a building's next level, with what that unlocks.
class BuildingNextLevelPage : public BuildingPage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;

protected:
    // "Upgrade", the building's name, and the next level.
    void ShowNextLevelTitle();

private:
    void OnClickBg();

    Ref<BuildingUnLockHanlder> buildingUnLockHanlder;
};

// The price of an upgrade, and the button that starts it.
class BuildingUpgradePage : public BuildingNextLevelPage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;

private:
    void OnClickUpgrade();

    static constexpr Color colorRed{0.87f, 0.39f, 0.22f, 1};

    Ref<Text> textTime;
    Ref<RewardItem> leftRewardItem;
    Ref<RewardItem> rightRewardItem;
};

// What an upgrade needs first.
class BuildingUpgradeDescPage : public BuildingNextLevelPage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;

private:
    void SetNoteDesc();

    Ref<Text> textDesc;
};
