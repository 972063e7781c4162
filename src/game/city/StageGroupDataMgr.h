#pragma once

#include "game/frame/Singleton.h"
#include "game/ui/CommonPram.h"

// The idle income of the passed stage groups, as {gold, wood}. It grows by the wall clock from each group's last
// collection, and stops only at the largest int.
class StageGroupDataMgr : public Singleton<StageGroupDataMgr> {
public:
    // From this age on the income counts as full, for the badges and the notification.
    static constexpr int maxSecond = 7200;

    bool IsPass(int groupId) const;
    CommonPram GetStageGroupHourlyReward(int groupId) const;
    CommonPram GetStageGroupReward(int groupId) const;
    CommonPram GetAllStageGroupReward() const;
    // Seconds until every group's income is full.
    int GetRewardFullLeftTime() const;
    bool IsCanGetMoreRewards() const;
    // Starts every group's income anew. The caller pays and saves.
    void CollectStageGroupReward();
};
