#pragma once

#include "engine/tween/Tween.h"
#include "game/map/IslandSkin.h"
#include "game/rules/Dir.h"

#include <array>

class FrameAnimator;

// The look of one island of the map: its skin, walls, bridges and flag, sunk or risen, and the shark beside it.
class PlatformView : public IslandSkin {
public:
    void Bind(Binder& bind) override;

    void SetSkinId(int id);
    void UpdateSkin(const PlatformSkinCfg& cfg);

    void SetWallId(int id);
    void SetTopWallId(int id);
    void SetBottomWallId(int id);
    void SetLeftWallId(int id);
    void SetRightWallId(int id);
    bool IsShowWall() const { return wallGroupGo->IsActiveItself(); }
    void SetIsShowWall(bool isShow) { wallGroupGo->SetActive(isShow); }

    void SetNormalState();
    void SetLockState();
    void SetBossState(bool isBoss);
    // From the locked look to the normal one. The callback runs when the island is ready for its bridges.
    void PlayShowEffect(Action onBridgeMoment);
    static float GetAnimationTimeScale();

    // A bridge is present when its node is active, and shown when it is drawn too. Routes go by the shown ones.
    bool HasBridge(Dir side) const;
    void SetHasBridge(Dir side, bool isPresent);
    bool IsBridgeShow(Dir side) const;
    void ShowBridge(Dir side, float time, bool forceShow);
    void HideBridge(Dir side) { SetBridgeDrawn(side, false); }

    bool HasUpBridge() const { return HasBridge(Dir::Up); }
    bool HasDownBridge() const { return HasBridge(Dir::Down); }
    bool HasLeftBridge() const { return HasBridge(Dir::Left); }
    bool HasRightBridge() const { return HasBridge(Dir::Right); }

    void ShowPlayerFlag();
    void ShowOtherFlag();
    void ChangeFlagToPlayer();

    void OnTouchDown();
    void OnTouchUp() { SetFlagsScale(Vec2::All(1)); }
    void OnClicked();

    // Shades the island's coast when the camera is far out.
    void SetShowColorShade(bool isShow);
    void TweenColorShadeKill() { tweenColorShade.Kill(); }

    void ShowShayu(Action onFinish);
    void HideShayu();

private:
    using Part = Ref<SpriteRenderer>;

    std::array<Part, 3> Layers() const { return {bg01Sr, bg02Sr, bg03Sr}; }
    std::array<Part, 4> ClosedGates() const { return {doorUpSr, doorBottomSr, doorLeftSr, doorRightSr}; }
    std::array<Part, 4> OpenGates() const { return {doorUpOpenSr, doorBottomOpenSr, doorLeftOpenSr, doorRightOpenSr}; }

    void SetAfloat(bool isAfloat);
    void SetMasked(bool isMasked);
    Part Shoal() const;
    void SetFittingsScale(float scale);
    void SetFlagsScale(Vec2 scale);
    void SetBridgeDrawn(Dir side, bool isDrawn);
    void GrowFlags();
    Ref<Node> BossFlag() const;
    void SetFlagColor(Color color);

    Part waterSr;
    Part colorShadeSr;
    // By Dir. The boss looks may be left out.
    std::vector<Part> bridgeSrList;
    std::vector<Part> bridgeBelowSrList;
    std::vector<Part> bridgeBossSrList;
    std::vector<Part> doorBossSrList;
    Part wallTopLeftSr, wallTopRightSr, wallBottomLeftSr, wallBottomRightSr;
    Part wallLeftUpSr, wallLeftDownSr, wallRightUpSr, wallRightDownSr;
    Part doorUpSr, doorBottomSr, doorLeftSr, doorRightSr;
    Part doorUpOpenSr, doorBottomOpenSr, doorLeftOpenSr, doorRightOpenSr;
    Ref<Node> waterGo;
    Ref<Node> wallGroupGo;
    Ref<FrameAnimator> shayuAnimator;
    // Its first grandchild is the cloth.
    Ref<Node> tranFlag;
    // A child of the boss flag.
    Part bossFlagEyeSr;

    bool isShowColorShade = false;
    Tween tweenColorShade;
    Tween shayuSeq;
    Tween reveal;
};
