/*
 * Checks a player's ladder record: what wins, losses, pass purchases and collected rewards do to
 * its numbers, and how it is saved, reloaded and refilled. The tests change the record through its
 * public calls, move the wall clock by hand, and reload under the same key to see what was kept.
 * The last test needs a language to switch, so it runs on the wider game fixture.
 */
#include "game/pvp/UserPvpData.h"

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "game/config/ConfigTables.h"
#include "game/data/CryptoPrefs.h"
#include "game/frame/Localization.h"
#include "support/GameTest.h"
#include "support/TestServices.h"

namespace {

constexpr int64_t kHourMs = 3600 * 1000;

class UserPvpDataTest : public testing::Test {
protected:
    void SetUp() override { pvp.Load("player"); }

    TestServices services;
    UserPvpData pvp;
};

TEST_F(UserPvpDataTest, IsStoredInItsFormat)
{
    // Trophies start at 1000, so 1000 + 12 - 1016 = -4: a loss is not stopped at zero. Both fights
    // use up a challenge (20 to 18), but the win alone brings a crown. The reward key "121" is
    // level 12 followed by the track's 1.
    pvp.Win(12);
    pvp.Fail(1016);
    pvp.GetWarTokenReward(12, UserPvpData::kPassTrack);
    EXPECT_EQ(CryptoPrefs::GetString("vantreles_pvpDataplayer"),
              R"({"isBuyToken":false,"pvpSeason":-1,"pvpRankLevel":0,"crownNum":1,"trophyNum":-4,"dayOfYear":69,)"
              R"("pvpChangeCount":18,"pvpBattleSoldierInfo":{"keys":[],"values":[]},)"
              R"("warTokenRewardInfo":{"keys":["121"],"values":[true]}})");
}

TEST_F(UserPvpDataTest, ChallengesReturnAtLocalMidnight)
{
    pvp.Win(10);
    // Local midnight lies 12 hours after the starting time, so this stops one millisecond short of
    // it. The refill is looked for after a reload, and it leaves the trophies alone.
    WallClock::Skip(12 * kHourMs - 1);
    pvp.Load("player");
    EXPECT_EQ(pvp.PvpChangeCount(), 19);
    WallClock::Skip(1);
    pvp.Load("player");
    EXPECT_EQ(pvp.PvpChangeCount(), 20);
    EXPECT_EQ(pvp.TrophyNum(), 1010);
}

TEST_F(UserPvpDataTest, LoadingAfterAResetStartsFromTheDefaults)
{
    pvp.Win(10);
    pvp.BuyToken();
    pvp.Clear();
    pvp.Load("player");
    EXPECT_EQ(pvp.TrophyNum(), 1000);
    EXPECT_FALSE(pvp.IsBuyToken());
}

TEST_F(UserPvpDataTest, TheSeasonEndsAtTheSameMomentInEveryTimeZone)
{
    // The second moment does not fit in 32 signed bits. The end is in seconds and the clock in
    // milliseconds: 99.5 seconds remain and are rounded down to 99, whatever the 8-hour offset.
    for (const int64_t now : {int64_t{1'800'000'000}, int64_t{4'102'444'800}}) {
        pvp.serverData.endTime = now + 100;
        WallClock::UseVirtual(now * 1000 + 500, 8 * kHourMs);
        EXPECT_EQ(pvp.PvpSeasonEndTimeCountDown(), 99) << now;
    }
}

TEST_F(UserPvpDataTest, ThePassAddsUpTheCrownsOfItsLevels)
{
    for (const auto& [level, crowns] : {std::pair{1, 10}, {2, 10}, {3, 20}})
        TokenRewardCfgMgr::Instance().Dict().Set(level, {.level = level, .crownNum = crowns});

    // The levels are passed at 10, 20 and 40 crowns in total. Crowns are only added here, so the
    // cases must stay in rising order.
    for (const auto& [crowns, level] : {std::pair{9, 1}, {10, 2}, {39, 3}, {40, UserPvpData::kPastLastLevel}}) {
        while (pvp.CrownNum() < crowns)
            pvp.Win(0);
        EXPECT_EQ(pvp.GetRealRewardLevel(), level);
    }

    EXPECT_FALSE(pvp.IsCanGetWarTokenReward(1, UserPvpData::kPassTrack));
    pvp.BuyToken();
    // The level shown is the lowest one whose free reward is still open: taking 2 leaves 1, taking
    // 1 jumps to 3, and 0 means none is left, even though pass rewards still wait.
    for (const auto& [collected, shown] : {std::pair{2, 1}, {1, 3}, {1, 3}, {3, 0}}) {
        pvp.GetWarTokenReward(collected, UserPvpData::kFreeTrack);
        EXPECT_EQ(pvp.GetRewardShowLevel(), shown);
    }
    EXPECT_TRUE(pvp.IsCanGetWarTokenReward(1, UserPvpData::kPassTrack));
}

using SeasonTitles = GameTest;

// The season's name comes from the remote configuration in English; its usual form is written in each language.
TEST_F(SeasonTitles, ANumberedSeasonReadsInThePlayersLanguage)
{
    // A title is translated only when a plain number follows the word; the others, the empty one
    // included, come back as they are.
    for (const auto& [language, numbered] : {std::pair("en", "Season 12"), {"cn", "第12赛季"}}) {
        Localization::SwitchLanguage(language);
        EXPECT_EQ(UserPvpData::SeasonTitle("Season 12"), numbered);
        for (const char* other : {"Winter Cup", "Season", "Season 2b", ""})
            EXPECT_EQ(UserPvpData::SeasonTitle(other), other);
    }
}

} // namespace
