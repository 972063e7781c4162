#pragma once

#include "engine/core/Enum.h"

#include <cstdint>

// The kinds of reward. They are plain numbers, since tables, saves and text keys hold them so.
namespace PropType {

constexpr int None = 0;
constexpr int Gold = 101;
constexpr int Diamond = 102;
constexpr int Wood = 103;
constexpr int Chip = 104;
constexpr int Hero = 105;
constexpr int DoubleGoldCard = 106;
constexpr int SoldiersChip = 107;
constexpr int HeroChip = 108;
constexpr int Medal = 109;
// The army count of the top bar; never a reward.
constexpr int Soldiers = 110;

constexpr bool IsChip(int type)
{
    return type == Chip || type == SoldiersChip || type == HeroChip;
}

} // namespace PropType

NAMED_ENUM(PropIconType, Normal, More, Max, Shop);

// One reward: {kind, count, unit id}.
struct RewardInfo {
    int RewardType = PropType::None;
    std::int64_t RewardCount = 0;
    int RewardId = 0; // the unit, for chips and heroes

    bool operator==(const RewardInfo&) const = default;
};
