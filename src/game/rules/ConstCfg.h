#pragma once

#include <array>
#include <cstdint>
#include <string>

// Constant tables. The rules read only the names; the rest are for making content.
class ConstCfg {
public:
    static constexpr int kPvpNameCount = 102;
    // The ladder's rivals. It replaces their blanks in place, so that a name is never wrapped.
    static std::array<std::string, kPvpNameCount> pvpPlayerNames;

    static constexpr std::array<int, 36> drawCardSpendGold = [] {
        std::array<int, 36> prices{};
        for (int i = 0; i < std::ssize(prices); i++)
            prices[i] = 300 + 420 * i;
        return prices;
    }();
    static constexpr std::array soldiersGroupPosIndexSort{8, 13, 18, 7, 12, 17, 6, 11, 16, 2, 12, 22, 10, 14};
    static constexpr std::array drawCardUnlockSort{1001, 1101, 1201, 1401, 1901, 1301, 2101,
                                                   1701, 2001, 1801, 2101, 2201, 1601, 2301};

    static constexpr std::int64_t daySecond = 86400;
    static constexpr std::int64_t dayMillisecond = 86400000;
    static constexpr int dieOneEnemyRewardGold = 10;
    static constexpr int getDailyRewardMaxCount = 1;

    static constexpr float attCoe[6][6] = {
        {1, 1.5f, 1, 0.7f, 1, 1},
        {2, 0.75f, 1, 0.35f, 0.5f, 1.5f},
        {1, 0.5f, 1, 1.5f, 0.5f, 1.5f},
        {1.25f, 0.75f, 2, 0.35f, 0.5f, 1},
        {1, 1, 1, 1, 1, 1},
        {1, 1, 1, 0.5f, 1, 1},
    };
};
