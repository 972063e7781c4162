/*
 * Checks the income that passed stage groups build up over time, using two groups with rates set
 * by hand and a clock that the tests move.
 */
#include "game/city/StageGroupDataMgr.h"

#include "game/config/ConfigTables.h"
#include "support/PlayerTest.h"

namespace {

struct IdleIncome : PlayerTest {
    IdleIncome()
    {
        StageGroupCfgMgr::Instance().Dict().Set(1, {.ID = 1, .timeGold = 10, .timeWood = 20, .interval = 60});
        StageGroupCfgMgr::Instance().Dict().Set(2, {.ID = 2, .timeGold = 7, .timeWood = 0, .interval = 3});
    }

    StageGroupDataMgr& income = StageGroupDataMgr::Instance();
};

} // namespace

TEST_F(IdleIncome, AccruesByWholeSecondsFromEachGroupsStamp)
{
    EXPECT_EQ(income.GetStageGroupHourlyReward(2), (CommonPram{8400, 0}));
    EXPECT_FALSE(income.IsCanGetMoreRewards());

    Game::user->PassStageGroup();
    // 89.9 s count as 89, and shares are rounded up: 10 * 89 / 60 = 14.8 gives 15. Three seconds
    // later it is 92 s, so 15.3 gives 16, and the second group adds 7 for its first interval.
    WallClock::Skip(89'900);
    EXPECT_EQ(income.GetAllStageGroupReward(), (CommonPram{15, 30}));

    Game::user->PassStageGroup();
    WallClock::Skip(3'000);
    EXPECT_EQ(income.GetAllStageGroupReward(), (CommonPram{16 + 7, 31}));
    // 7200 s less the 3 since the newest group was passed.
    EXPECT_EQ(income.GetRewardFullLeftTime(), 7197);

    WallClock::Skip(7'197'000);
    EXPECT_FALSE(income.IsCanGetMoreRewards());
    income.CollectStageGroupReward();
    EXPECT_EQ(income.GetAllStageGroupReward(), CommonPram());
    EXPECT_TRUE(income.IsCanGetMoreRewards());
}

TEST_F(IdleIncome, IsNeverNegative)
{
    StageGroupCfgMgr::Instance().Dict().At(1).timeGold = 1'000'000'000;
    Game::user->PassStageGroup();
    Game::user->PassStageGroup();

    WallClock::Skip(-3'600'000);
    EXPECT_EQ(income.GetAllStageGroupReward(), CommonPram());
    EXPECT_EQ(income.GetRewardFullLeftTime(), StageGroupDataMgr::maxSecond);
    // The clock is now one hour past the stamps. Sixty intervals of a billion gold exceed an int,
    // so the sum stops at INT_MAX.
    WallClock::Skip(2 * 3'600'000);
    EXPECT_EQ(income.GetAllStageGroupReward().pram1, INT_MAX);
}
