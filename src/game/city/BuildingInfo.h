#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "game/city/Building.h"
#include "game/ui/PageType.h"

class Graphic;

// What the building pages are opened with.
struct BuildingUpgradeParam {
    BuildingType buildingType = BuildingType::None;
    // Called when the page closes: with true when it has started an upgrade.
    Callback<bool> upgradeCall;
    BuildingUpgradeLimitType upgradeLimitType = BuildingUpgradeLimitType::None;
};

// One of the two panels that open under a selected building.
class BuidingInfoOption : public Component {
public:
    virtual void Show(BuildingType type, std::int64_t countDown, int fraction) = 0;
    void Hide();
    virtual void HideAction() = 0;
    virtual void ResetUpdateTime() {}

protected:
    void StopTweens();
    template <class T>
    Tween FadeTo(Ref<T> target, float alpha)
    {
        constexpr float kSeconds = 0.2f;
        return tweens.emplace_back(Tweens::ToAlpha(target, alpha, kSeconds));
    }
    Tween SlideTo(Ref<Node> button, float y, float seconds);

    BuildingType buildingType = BuildingType::None;
    std::vector<Ref<Node>> showBtnList;

private:
    std::vector<Tween> tweens;
};

// The fan of buttons of a building at rest.
class BuildingInfoBtnGroup : public BuidingInfoOption {
public:
    void Bind(Binder& bind) override;
    void Show(BuildingType type, std::int64_t countDown, int fraction) override;
    void HideAction() override;

private:
    void ChooseButtons();
    void OpenPage(PageType page, BuildingUpgradeLimitType limit);
    void BuildingUpgradePageClose(bool isUpgraded);

    void OnClickInfo();
    void OnClickUpgrade();
    void OnClickBankReward();

    Ref<Node> tranBtns;
    Ref<Node> tranBtnInfo;
    Ref<Node> tranBtnUpgrade;
    Ref<Node> tranBankReward;
    Ref<Image> imgBg;
    // For one, two and three buttons.
    std::vector<Sprite> spBgList;
};

// The progress of an upgrade, with the buttons that cancel it and finish it for diamonds.
class BuildingInfoUpgrade : public BuidingInfoOption {
public:
    void Bind(Binder& bind) override;
    void Show(BuildingType type, std::int64_t countDown, int fraction) override;
    void HideAction() override;
    void ResetUpdateTime() override;

private:
    void Update() override;
    void SetTimeLeft(std::int64_t countDown, int fraction);
    void ShowAction();
    Tween FadeAllTo(float alpha);

    void OnClickCancelUpgrade();
    void OnClickFinishImmediate();

    Ref<CanvasGroup> btnCloseCanvasGroup;
    Ref<CanvasGroup> btnFinishImmediateCanvasGroup;
    Ref<CanvasGroup> timeCanvasGroup;
    Ref<BhvCountDown> bhvCountDown;
    Ref<Image> imgProgress;
    Ref<Text> textDiamond;
    Ref<Image> imgBg;

    UpgradeClock clock;
    int diamondCount = 0;
};

// Holds the two panels, and shows the one that suits the selected building.
class BuildingInfo : public Component {
public:
    void Bind(Binder& bind) override;

    // The farmhouse has no countdown.
    void Show(BuildingType type, Vec2 position, Ref<BhvCountDown> countDown);
    void Hide();
    void HideAction();
    void ResetUpdateTime();
    BuildingType GetBuildingType() const { return buildingType; }

private:
    Ref<BuildingInfoBtnGroup> infoBtnGroup;
    Ref<BuildingInfoUpgrade> infoUpgrade;
    BuildingType buildingType = BuildingType::None;
    Ref<BuidingInfoOption> curShowOption;
};

// Fades a set of images and texts in and out.
class BuidingUIFade : public Component {
public:
    void Bind(Binder& bind) override;
    void ShowAction();
    void HideAction();
    void Hide();
    void StopTweens();

private:
    void OnCreate() override;

    std::vector<Ref<Image>> imgList;
    std::vector<Ref<Text>> textList;
    float duration = 0.2f;

    // Both lists, with the colours that they were made with.
    std::vector<std::pair<Ref<Graphic>, Color>> elements;
    std::vector<Tween> tweens;
};
