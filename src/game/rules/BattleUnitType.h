#pragma once

#include "engine/core/Enum.h"

// What a unit is follows from its id alone. An id below 1000 is one of the player's kinds, at the player's level; a
// larger one is kind * 100 + level.
NAMED_ENUM(BattleUnitType, None, Soldiers, Hero, Summoned, Monster, Boss, EliteMonster, Box, Building);

// The game asks through Global; this stands apart so that the bake can check the tables by the same rule.
constexpr BattleUnitType BattleUnitTypeOf(int id)
{
    using enum BattleUnitType;
    struct Range {
        int lastId;
        BattleUnitType type;
    };
    constexpr Range kRanges[] = {
        {9, None},        {79, Soldiers},         {99, Summoned}, {999, Hero},
        {7999, Soldiers}, {9999, Summoned},       {100000, Hero}, {300000, Monster},
        {400000, Box},    {500000, EliteMonster}, {599999, Boss}, {800000, Building},
    };
    for (const Range& range : kRanges) {
        if (id <= range.lastId)
            return range.type;
    }
    return Summoned;
}

// So many units of one id.
struct SoliderData {
    int id = 0;
    int count = 0;

    bool operator==(const SoliderData&) const = default;
};
