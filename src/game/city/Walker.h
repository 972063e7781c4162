#pragma once

#include "game/battle/BattleTypes.h"
#include "game/battle/WalkerView.h"

struct SoldiersCfg;

// Someone who only walks about, a farmer or a hero in the city: a unit's row, and whether the body stands or walks.
class Walker {
public:
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

protected:
    Walker(int unitId, Ref<WalkerView> view);
    ~Walker() = default;

    void SwitchToState(BattleUnitState state);

    const SoldiersCfg& cfg;
    BattleUnitState unitState = BattleUnitState::None;

private:
    Ref<WalkerView> body;
};
