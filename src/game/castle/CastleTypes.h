#pragma once

#include "engine/core/Enum.h"

namespace castle {

// Nobody's, the player's, the computer's.
NAMED_ENUM(OwnState, None, Our, Enermy);
NAMED_ENUM(BuildType, Type1, Type2, Type3, Tower);
NAMED_ENUM(TankType, Type1, Type2);

constexpr int kLevelsPerChapter = 20;
constexpr int kStarsPerLevel = 3;

// The key of a chapter's level or reward in the tables and in the record. Both count from 1.
constexpr int CfgIdOf(int chapter, int number)
{
    return chapter * 100 + number;
}

} // namespace castle
