#pragma once

// The names that everything around a fight shares.

#include "engine/core/Enum.h"

#include <memory>
#include <vector>

class BattleUnit;

// Lists hold units by UnitPtr. What only points at one, and must not keep it, holds a Ref<BattleUnit>.
using UnitPtr = std::shared_ptr<BattleUnit>;
using UnitList = std::vector<UnitPtr>;

// What the battle page is shown with: Move while the armies line up, then the kind of the fight.
NAMED_ENUM(BattleType, Stage, PVP, Move = 3);

NAMED_ENUM(BattleUnitState, None, Idle, Move, Attack, Skill, Patrol, Embattle, Born);
