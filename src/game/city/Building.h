#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"
#include "game/city/BuildingType.h"

#include <optional>

class BhvCountDown;
class Building;
class CanvasGroup;
class Image;
class PlatformClick;
class SpriteRenderer;
class Text;
struct BuildingCfg;

// The time that an upgrade has left, by the frame, for a progress bar.
struct UpgradeClock {
    float timeLeft = 0;
    float upgradeTime = 0;

    void Set(const BuildingCfg& cfg, std::int64_t secondsLeft);
    void Tick(float dt) { timeLeft = std::max(timeLeft - dt, 0.0f); }
    float Progress() const { return upgradeTime > 0 ? 1 - timeLeft / upgradeTime : 1; }
};

// The bar and the countdown on a building. The countdown is what completes the upgrade.
class BuildingUpgrading : public Component {
public:
    void Bind(Binder& bind) override;

    void SetBuidlding(Ref<Building> owner);
    // From the wall clock.
    void ResetTimeLeft();
    void Tick(float dt);
    void Show();
    void Hide() { node->SetActive(false); }
    void HideAction();
    Ref<BhvCountDown> GetCountDown() const { return bhvCountDown; }

private:
    void OnCreate() override;
    void UpdateProgress();
    void UpgradeBuildingDone();

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> imgProgress;
    Ref<BhvCountDown> bhvCountDown;
    Ref<Building> building;
    UpgradeClock clock;
};

// A building of the city at its level, with its label, its marks and its fence.
class Building : public Component {
public:
    void Bind(Binder& bind) override;

    // Level 0 hides it.
    virtual void Init(int level);
    virtual const BuildingCfg& GetBuildingIdCfg() const;
    virtual void UpdateSkin();
    virtual void StartBlickAction();
    virtual void StopBlickAction();
    // It has been selected, or let go.
    virtual void ShowInfo();
    virtual void HideInfo();
    virtual void RefreshUpgradeTag();

    void Tick(float dt) { buildingUpgrading->Tick(dt); }
    void Upgrade();
    void UpgradeFinished();
    void ResetUpdateTime();

    bool IsBuilt() const { return buildingLevel > 0; }
    Ref<BhvCountDown> GetCountDown() const { return buildingUpgrading->GetCountDown(); }
    BuildingType GetBuildingType() const { return buildingType; }

    static std::string NameOfType(BuildingType type);

protected:
    bool IsUpgrading() const;
    const BuildingCfg& RowOfLevel() const;

    const BuildingCfg* buildingCfg = nullptr;

private:
    void ShowLevel();
    void PlaceSigns();
    void PlaceMark();
    void ResetShowFence();

    BuildingType buildingType = BuildingType::None;
    // A wall has none of these three.
    Ref<SpriteRenderer> sprIcon;
    Ref<SpriteRenderer> sprFence;
    Ref<Node> tranSelectTag;
    Ref<Text> textName;
    Ref<Text> textLevel;
    Ref<CanvasGroup> infoCanvasGroup;
    Ref<BuildingUpgrading> buildingUpgrading;
    Ref<Node> tranUpgradeTag;
    // The label and the bar stand on the picture, which grows with the level. The scene puts them as high as they may
    // go; none for the walls, whose labels stay where the scene puts them.
    Ref<Node> tranSigns;
    std::optional<float> highestSigns;
    std::optional<Vec2> labelHome;
    std::optional<Vec2> markHome;
    float markLift = 0;
    bool isShowingInfo = false;

    int buildingLevel = 0;
    Tween tweenBlink;
};

// Shows that income waits, or that no more fits.
class BuildingBank : public Building {
public:
    void Bind(Binder& bind) override;
    void ShowInfo() override;
    void HideInfo() override;
    void RefreshUpgradeTag() override;

private:
    void ResetRewardInfo();

    Ref<CanvasGroup> tagCanvasGroup;
    Ref<Node> tranMoreTag;
    Ref<Node> tranFullTag;
    Tween tweenCheckReward;
};

// Shows that it is full.
class BuildingStorage : public Building {
public:
    void Bind(Binder& bind) override;
    void ShowInfo() override;
    void HideInfo() override;
    void RefreshUpgradeTag() override;

private:
    virtual bool IsFull() const = 0;

    Ref<CanvasGroup> fullTagCanvasGroup;
};

class BuildingGoldStorage : public BuildingStorage {
    bool IsFull() const override;
};

class BuildingWoodStorage : public BuildingStorage {
    bool IsFull() const override;
};

// One side's gate and the wall on both sides of it. It never blinks.
class WallBuilding : public Building {
public:
    void Bind(Binder& bind) override;
    const BuildingCfg& GetBuildingIdCfg() const override { return RowOfLevel(); }
    void UpdateSkin() override;
    void StartBlickAction() override {}
    void StopBlickAction() override {}

private:
    Ref<SpriteRenderer> sprWall1;
    Ref<SpriteRenderer> sprWall2;
    Ref<SpriteRenderer> sprDoorOpen;
    Ref<SpriteRenderer> sprDoorClose;
};

class DefenceTowerBuilding : public Building {
public:
    const BuildingCfg& GetBuildingIdCfg() const override { return RowOfLevel(); }
};

// Turns the taps on its node's zone into a signal that the template wires.
class BuildingClick : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnDisabled() override;
    void SetPressed(bool isPressed);

    // It shrinks under the finger like a button, and keeps the camera still meanwhile.
    bool isUi = false;
    Signal<> tapEvent;
    Ref<PlatformClick> platformClick;
    float scaleMin = 0.95f;
    Tween shrink;
    bool isHeld = false;
};
