/*
 * Works out what the passed stage groups have earned. Nothing is added up in the background: the
 * user's data holds one time stamp in milliseconds for each passed group, and a query multiplies
 * the configured rate by the stamp's age. Collecting therefore only moves the stamps to the
 * present.
 */
#include "game/city/StageGroupDataMgr.h"

#include "engine/core/Math.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"

namespace {

constexpr int kSecondsPerHour = 3600;

// 0 when the clock was set back to before the stamp.
int SecondsSince(std::int64_t stamp)
{
    return std::max(Math::ToInt((Utils::GetSystemTimeMS() - stamp) * 0.001f), 0);
}

CommonPram Income(int groupId, int seconds)
{
    const StageGroupCfg* group = StageGroupCfgMgr::Instance().GetDataByID(groupId);
    if (group == nullptr)
        return {};
    // Rounded up: 3 for every 4 seconds makes 7.5 in 10 seconds, and gives 8.
    const auto earned = [&](int rate) { return Math::CeilInt(Math::Fraction(rate, group->interval) * seconds); };
    return {earned(group->timeGold), earned(group->timeWood)};
}

} // namespace

bool StageGroupDataMgr::IsPass(int groupId) const
{
    return Game::user->ResRewardInfo().Contains(groupId);
}

CommonPram StageGroupDataMgr::GetStageGroupHourlyReward(int groupId) const
{
    return Income(groupId, kSecondsPerHour);
}

CommonPram StageGroupDataMgr::GetStageGroupReward(int groupId) const
{
    const std::int64_t* stamp = Game::user->ResRewardInfo().Find(groupId);
    // A group without a stamp earns nothing, which lets the sum below walk the whole config table.
    return stamp != nullptr ? Income(groupId, SecondsSince(*stamp)) : CommonPram();
}

CommonPram StageGroupDataMgr::GetAllStageGroupReward() const
{
    // Summed in 64 bits, since several large incomes together may exceed an int.
    std::int64_t gold = 0;
    std::int64_t wood = 0;
    for (const auto& [groupId, row] : StageGroupCfgMgr::Instance().Dict()) {
        const CommonPram income = GetStageGroupReward(groupId);
        gold += income.pram1;
        wood += income.pram2;
    }
    return {Math::ToInt(gold), Math::ToInt(wood)};
}

int StageGroupDataMgr::GetRewardFullLeftTime() const
{
    int longest = 0;
    // The youngest stamp decides: ages of 1000 and 8000 seconds leave 6200. With no groups, or all
    // of them full, the result is 0.
    for (const auto& [groupId, stamp] : Game::user->ResRewardInfo())
        longest = std::max(longest, maxSecond - SecondsSince(stamp));
    return longest;
}

bool StageGroupDataMgr::IsCanGetMoreRewards() const
{
    return GetRewardFullLeftTime() > 0;
}

void StageGroupDataMgr::CollectStageGroupReward()
{
    for (const int groupId : Game::user->ResRewardInfo().Keys())
        Game::user->ResetResRewardTime(groupId, Utils::GetSystemTimeMS());
}
