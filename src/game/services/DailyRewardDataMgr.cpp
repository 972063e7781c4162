/*
 * Works on the day's reward counts in the user's record and holds no state of its own. Init goes
 * first, as it drops the counts of a day that is over.
 */
#include "game/services/DailyRewardDataMgr.h"

#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/PropType.h"
#include "game/services/DailyRenewal.h"

namespace {

constexpr int kDiamondReward = 50;
constexpr int kOtherReward = 10;

} // namespace

void DailyRewardDataMgr::Init()
{
    DailyRewardData& today = Game::user->GetDailyRewardData();
    if (DailyRenewal::TryRenew(today.refreshTime))
        today.rewardCountInfo.Clear();
}

std::int64_t DailyRewardDataMgr::GetRefreshCountDown() const
{
    return DailyRenewal::SecondsUntil(Game::user->GetDailyRewardData().refreshTime);
}

int DailyRewardDataMgr::GetAlreadyGetRewardCount(int propId) const
{
    return Game::user->GetDailyRewardData().rewardCountInfo.Get(propId);
}

void DailyRewardDataMgr::GetReward(int propId)
{
    // GetOrAdd makes the entry for the first reward of a kind. The save follows at once, so the
    // count outlasts a restart.
    Game::user->GetDailyRewardData().rewardCountInfo.GetOrAdd(propId)++;
    Game::user->Save();
}

int DailyRewardDataMgr::GetRewardCount(int propId) const
{
    if (propId == PropType::Diamond)
        return kDiamondReward;
    int gold = 0;
    int wood = 0;
    // One call fills both amounts, through reference parameters.
    Global::CalcArmyToMaxPowerRes(gold, wood);
    return propId == PropType::Gold ? gold : propId == PropType::Wood ? wood : kOtherReward;
}
