#pragma once

#include "game/frame/Singleton.h"

#include <cstdint>

// Counts the video rewards taken today, for each kind of resource, and says what one is worth.
class DailyRewardDataMgr : public Singleton<DailyRewardDataMgr> {
public:
    static constexpr int maxGetRewardMaxCount = 3;

    // Begins a new day when the old one is over. Only loading the record calls it.
    void Init();
    std::int64_t GetRefreshCountDown() const;

    int GetAlreadyGetRewardCount(int propId) const;
    // Counts one reward as taken; the caller pays it.
    void GetReward(int propId);
    int GetRewardCount(int propId) const;
};
