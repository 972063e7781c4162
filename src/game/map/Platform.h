#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleTypes.h"
#include "game/rules/Dir.h"

class Door;

// One island of the campaign map.
// TODO(#6): everything; so far it has only its gates and a plain garrison, which is what a fight needs.
class Platform : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(int inRow, int inCol, int stage);

    int Row() const { return row; }
    int Col() const { return col; }
    int StageId() const { return stageId; }
    bool IsPlayer() const { return stageId == 0; }
    Dir GetPlatformDir(Ref<Platform> other) const;
    Ref<Door> GetDoor(Dir dir) const { return doors.at(static_cast<int>(dir)); }
    Ref<Door> GetNearestDoor(Vec2 point) const;

    bool IsBridgeShow(Dir /*dir*/) const { return true; }
    void HideBridge(Dir /*dir*/) {}
    void SetBridgeColliderState(Dir /*dir*/, bool /*isEnabled*/) {}
    void CloseDoorAndShowWall() {}
    bool IsLocked() const { return false; }
    bool CanUnlock() const { return true; }
    void Locked() {}
    void Unlock(Action /*onFinish*/) {}
    void SetIsCanClickFlag(bool /*canClick*/) {}
    void SetIsCanClickSummonSoldiers(bool /*canClick*/) {}
    void ShowValidClickZone() {}
    void ChangeFlagToPlayer() {}
    void SetFighting(bool /*isFighting*/) {}

    UnitPtr AddBattleUnit(int id);
    UnitPtr AddBuildingUnit(int id, int slot);
    void AddBattleUnit(const UnitPtr& unit, Action onArrival);
    void RemoveBattleUnit(int /*id*/) {}
    UnitList RemoveAllBattleUnits(bool isDestroy);
    int GetBattleUnitsCount(bool /*ignoreHero*/) const { return static_cast<int>(battleUnits.size()); }
    int DeadBattleUnitCount() const { return 0; }
    void ShowPatrolView(bool /*isInitPos*/) {}
    Vec2 GetPatrolPos(const UnitPtr& unit);
    void Embattle(Dir /*side*/, Action onFinish, bool /*isBossShow*/) { onFinish(); }
    void EmbattleAction(UnitList /*units*/, Dir /*side*/, Action /*onFinish*/, bool /*isBossShow*/) {}

private:
    std::vector<Ref<Door>> doors;
    UnitList battleUnits;
    int row = 0;
    int col = 0;
    int stageId = 0;
};
