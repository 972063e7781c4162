#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleTypes.h"
#include "game/map/PlatformData.h"
#include "game/rules/Dir.h"

class Door;
class PlatformClick;
class PlatformView;

// One island of the map: who owns it, its gates and bridges, its touch zones, and the garrison that stands on it
// between fights.
class Platform : public Component {
public:
    // The pitch of the grid, in world units.
    static constexpr float width = 7.8f;
    static constexpr float height = 5.83f;
    static constexpr int MaxPatrolCount = 10;

    // ---- The island (Platform.cpp)

    void Bind(Binder& bind) override;
    void Init(const PlatformData& record);
    // Before it goes back to the pool.
    void Clear();

    static std::string KeyOf(int row, int col);
    const std::string& GetKey() const { return key; }
    int Row() const { return data.row; }
    int Col() const { return data.col; }
    int Index() const { return data.index; }
    int StageId() const { return data.stageId; }
    void SetStageId(int id) { data.stageId = id; }
    int SkinId() const { return data.skinId; }
    void SetSkinId(int id);
    bool IsPlayer() const { return data.isPlayer; }
    void SetIsPlayer(bool isPlayer) { data.isPlayer = isPlayer; }
    StageType Type() const { return data.stageType; }
    void SetType(StageType type) { data.stageType = type; }
    UnlockType GetUnlockType() const { return data.unlockType; }
    void SetUnlockType(UnlockType type) { data.unlockType = type; }

    int WallId() const { return data.wallId; }
    int TopWallId() const { return data.topWallId; }
    int BottomWallId() const { return data.bottomWallId; }
    int LeftWallId() const { return data.leftWallId; }
    int RightWallId() const { return data.rightWallId; }
    void SetWallId(int id);
    void SetTopWallId(int id);
    void SetBottomWallId(int id);
    void SetLeftWallId(int id);
    void SetRightWallId(int id);

    Vec2 Position() const { return node->Position(); }
    Vec2 LeftBottom() const { return Position() - Vec2{width, height} / 2; }
    Vec2 RightUp() const { return Position() + Vec2{width, height} / 2; }
    // In its whole cell when large, else on its open ground, inside the gates.
    bool CheckPositionOnPlatform(Vec2 point, bool isLarge) const;
    // The side that faces an island of the same row or column.
    Dir GetPlatformDir(Ref<Platform> other) const;
    bool IsConnected(Ref<Platform> other) const;

    // Nothing for anything but the four sides.
    Ref<Door> GetDoor(Dir side) const;
    Vec2 GetDoorPosition(Dir side) const;
    Ref<Door> GetNearestDoor(Vec2 point) const;
    Vec2 GetNearDoorByPosition(Vec2 point, Dir& side) const;
    bool IsDoorOpen(Dir side) const;
    void OpenDoor(Dir side);
    void CloseDoor(Dir side);
    // Grows the missing gates back.
    void CloseDoorAndShowWall();

    // A removed bridge counts.
    bool HasBrigge(Dir side) const { return BridgeAt(side) != PlatformData::kNoBridge; }
    bool IsBridgeShow(Dir side) const;
    void ShowBrigge(Dir side, bool force);
    void ShowBriggeWithAnim(Dir side);
    void HideBridge(Dir side);
    void RemoveBridge(Dir side);
    void SetBridgeColliderState(Dir side, bool isEnabled);

    // A locked island lies sunk, until an island of the player's shows a bridge toward it.
    bool IsLocked() const { return locked; }
    bool CanUnlock();
    void Locked();
    void Unlock(Action onFinish = {});
    // Whether too few of its neighbours have risen for it to keep a bridge to the one that rises now.
    bool IsNeedRemveBridge();

    void SetClickedCallBack(Callback<Ref<Platform>> callback);
    void SetIsCanClickFlag(bool canClick);
    bool IsCanClickSummonSoldiers() const;
    void SetIsCanClickSummonSoldiers(bool canClick);
    void ShowValidClickZone();

    void ShowShayu(Action onFinish = {});
    void HideShayu();
    void SetShowColorShade(bool isShow);
    void SetFlagColor(bool isPlayer);
    void ChangeFlagToPlayer();
    void ReInitFarm();
    void SetFighting(bool isFighting);

    // ---- The garrison and its patrols (PlatformGarrison.cpp)

    // The player's army on the camp; on an enemy's island its stage's units, or what a lost fight left of them.
    void AddBattleUnits();
    // Nothing for an id without a row.
    UnitPtr AddBattleUnit(int id);
    UnitPtr AddBuildingUnit(int id, int slot);
    void AddBattleUnit(const UnitPtr& unit, Action onArrival);
    void AddBattleUnits(const UnitList& units);
    void RemoveBattleUnit(UnitPtr unit, bool isDestroy);
    // Destroys the one of that id that came last.
    void RemoveBattleUnit(int id);
    // Gives the units unless it destroys them.
    UnitList RemoveAllBattleUnits(bool isDestroy);

    const UnitList& BattleUnits() const { return battleUnits; }
    bool IsContainsBattleUnitId(int id) const;
    OrderedMap<int, int> GetSummarySoliders() const;
    int GetBattleUnitsCount(bool ignoreHero) const;
    UnitList GetAllHeroUnits() const;
    UnitList GetAllBuildingUnits() const;
    UnitPtr GetCameraFollowUnit() const;
    int DeadBattleUnitCount() const;
    int GetOneEmptyIndex();

    // As the player's army, or as what is left of the stage's.
    void SaveBattleUnitsInfo();
    void UpgradeBattleUnitsById(int id);
    void TransferToOtherPlanform(Ref<Platform> destination, Action onFinish = {});

    void StopAllActions();
    void ShowPatrolView(bool isInitPos);
    Vec2 GetPatrolPos(const UnitPtr& unit);

    // ---- Formations (PlatformFormation.cpp)

    // Lines the garrison up toward a side, and calls back when all stand.
    void Embattle(Dir side, Action onFinish, bool isBossShow);
    void EmbattleAction(UnitList units, Dir side, Action onFinish, bool isBossShow);
    void ShowBossView();

    Ref<PlatformView> view;
    PlatformData data;
    // An empty row on the player's islands.
    StageCfg stageCfg;
    // The side by which the player's army would come.
    Dir AttackEntryDir = Dir::None;

private:
    void Update() override;
    void OnEnabled() override;
    void OnDisabled() override { SetUnitsShown(false); }

    char BridgeAt(Dir side) const { return data.bridges.at(static_cast<std::size_t>(side)); }
    std::array<Ref<PlatformClick>, 5> GroundZones() const;
    void InitPlatformClickEvent();
    void OnClickPlatform(Vec2 point);
    void OnClickShayu(Vec2 point);
    static void ShowValidClickZoneAction(Ref<PlatformClick> zone);
    void checkAndShowBridege();
    void TellGateOfBridge(Dir side);
    void SetUnitsShown(bool isShown);

    void AddPlayerArmy();
    bool AddStageUnits();
    void SchedulePatrol();
    void RandomOneBattleUnitGoPatrol();
    void PlayBossShow(Ref<BattleUnit> boss, Vec2 start);

    Ref<PlatformClick> tranClickFlagCheck;
    Ref<PlatformClick> tranClickCenterCheck;
    Ref<PlatformClick> tranClickUpCheck;
    Ref<PlatformClick> tranClickBottomCheck;
    Ref<PlatformClick> tranClickLeftCheck;
    Ref<PlatformClick> tranClickRightCheck;
    Ref<PlatformClick> tranClickShayu;
    // By Dir.
    std::vector<Ref<Door>> doors;

    std::string key;
    bool locked = false;
    UnitList battleUnits;
    // The garrison as this frame's ticks found it; they may change it.
    UnitList ticking;
    std::vector<bool> posIndexesFlag;
    // The kinds that patrol: melee first.
    std::vector<int> unitIds;
    int maxBattleUnitCount = 0;
    // Owns the waits between patrols, so that they can be ended all at once.
    std::unique_ptr<Object> patrolPlan = std::make_unique<Object>();
    Tween bossShowSeq;
};
