#pragma once

#include "engine/core/Callback.h"
#include "game/data/Credit.h"

#include <cstdint>

// The landing callback of a flying reward. The reward is owed in the player's record from the moment it is made, so
// that the save that takes the price or records the win holds it too; the landing receives it, and a game that ends
// first pays it at its next start. Only gold, wood, diamonds and medals are paid; any other kind pays nothing.
Action Payout(int propType, std::int64_t amount, Credit credit = Credit::Earned);
// The landing of a reward owed before, by its number from User::Owe.
Action Payout(int grant);
