#pragma once

#include "engine/core/Callback.h"
#include "game/data/Credit.h"

#include <cstdint>

// The landing callback of a flying reward: it adds that much gold, wood, diamonds or medals, and saves. Any other kind
// pays nothing.
Action Payout(int propType, std::int64_t amount, Credit credit = Credit::Earned);
