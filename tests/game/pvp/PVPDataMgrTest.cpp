/*
 * Checks the PvP ladder: a hundred generated rivals and the player, whose row comes from the
 * record in UserPvpData. The rivals follow from the season and the hour, so whole standings can be
 * compared as text between one PVPDataMgr and another. A change to the record shows on the ladder
 * only after an update, which Book does in one step. Challengers, crowns and the army of a bracket
 * are checked apart from the ladder.
 */
#include "game/pvp/PVPDataMgr.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/rules/GlobalArmy.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <set>

using namespace testing;

namespace {

// More than the 101 rows there are, so that a request for this many returns them all.
constexpr int kWholeLadder = 1000;
constexpr std::int64_t kHourMs = 3'600'000;

class PVPDataMgrTest : public GameTest {
protected:
    static UserPvpData& Record() { return UserPvpData::Instance(); }

    // One text for each row, the best first.
    static std::vector<std::string> Standings(const PVPDataMgr& ladder)
    {
        std::vector<std::string> rows;
        for (const PVPRankData& row : ladder.GetRankDatas(kWholeLadder))
            rows.push_back(Format("{0} {1} {2}", row.name, row.avatar, row.trophyCount));
        return rows;
    }

    static std::vector<std::string> StandingsOfSeason(int season)
    {
        // A new manager has no earlier state, so its rows can come only from the season, the clock
        // and the player's record.
        PVPDataMgr ladder;
        ladder.InitRankDatas(season, 0);
        return Standings(ladder);
    }

    void Book(int trophies)
    {
        // Win takes a difference, which may be negative: going from 4001 to 3000 books -1001.
        Record().Win(trophies - Record().TrophyNum());
        ladder.UpdatePlayerSelfData();
        ladder.UpdateRankDatas();
    }

    PVPDataMgr ladder;
};

TEST_F(PVPDataMgrTest, HoldsAHundredDistinctRivalsAndThePlayerAlsoAfterARebuild)
{
    ladder.Init();
    const std::string firstTitle = ladder.GetRankTitle();
    const std::string firstLeader = Standings(ladder)[0];
    // The rise to 4001 reaches a new level, and the fall to 3000 must not take it away. The rivals
    // stay between 2000 and 2199 throughout, so the player stands below them at first and above
    // them afterwards.
    for (const int trophies : {1000, 4001, 3000}) {
        Book(trophies);
        std::set<std::string> names;
        std::set<int> indexes;
        const std::vector<PVPRankData> rows = ladder.GetRankDatas(kWholeLadder);
        for (const PVPRankData& row : rows) {
            names.insert(row.name);
            indexes.insert(row.index);
            EXPECT_EQ(row.isPlayerSelf, row.index == 100);
            if (!row.isPlayerSelf) {
                EXPECT_THAT(row.trophyCount, AllOf(Ge(2000), Lt(2200)));
                EXPECT_THAT(row.solidersDict.Keys(), Each(AnyOf(1601, 1701)));
            }
        }
        // Equal sizes of the list and both sets mean that no name or index occurs twice.
        EXPECT_THAT((std::array{rows.size(), names.size(), indexes.size()}), Each(101u));
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &PVPRankData::trophyCount));
        // The level that was reached stays.
        EXPECT_EQ(ladder.GetRankTitle() == firstTitle, trophies == 1000);
    }
    // The first leader's name, face and trophies no longer occur together, so the rivals were
    // replaced and not merely sorted again.
    EXPECT_THAT(Standings(ladder), Not(Contains(firstLeader)));
}

TEST_F(PVPDataMgrTest, RivalsFollowFromTheSeasonAndDriftByTheHour)
{
    const std::vector<std::string> first = StandingsOfSeason(7);
    // Reseeding the shared generator must make no difference to the rivals.
    Random::Seed(99);
    EXPECT_EQ(StandingsOfSeason(7), first);
    EXPECT_NE(StandingsOfSeason(8), first);

    ladder.InitRankDatas(7, 0);
    // An update within the same hour changes nothing. After an hour the rows differ, yet equal
    // those of a ladder built at that moment, so the drift depends on the time and not on how many
    // updates have run.
    ladder.UpdateRankDatas();
    EXPECT_EQ(Standings(ladder), first);
    WallClock::Skip(kHourMs);
    ladder.UpdateRankDatas();
    EXPECT_NE(Standings(ladder), first);
    EXPECT_EQ(Standings(ladder), StandingsOfSeason(7));
}

// Nobody on the ladder or among the challengers wears the player's face, with the default face or a chosen one, also
// when the player changes it; the rivals are otherwise the same.
TEST_F(PVPDataMgrTest, NoRivalWearsThePlayersAvatar)
{
    const auto faces = [](const std::vector<PVPRankData>& rows) {
        std::multiset<std::string> seen;
        for (const PVPRankData& row : rows) {
            if (!row.isPlayerSelf)
                seen.insert(row.avatar);
        }
        return seen;
    };
    // Leaves the faces out, since a rival may change its face to make way for the player.
    const auto names = [](const std::vector<PVPRankData>& rows) {
        std::vector<std::string> seen;
        for (const PVPRankData& row : rows)
            seen.push_back(row.name + " " + ToText(row.trophyCount));
        return seen;
    };
    Game::user->SetPlayerAvatar("21");
    ladder.InitRankDatas(7, 0);
    const std::vector<std::string> rivals = names(ladder.GetRankDatas(kWholeLadder));
    for (const std::string avatar : {"", "1", "5", "21", "40"}) {
        Game::user->SetPlayerAvatar(avatar);
        ladder.UpdatePlayerSelfData();
        // An empty avatar stands for the default face, "1".
        const std::string face = avatar.empty() ? "1" : avatar;
        EXPECT_EQ(faces(ladder.GetRankDatas(kWholeLadder)).count(face), 0u) << face;
        EXPECT_EQ(names(ladder.GetRankDatas(kWholeLadder)), rivals);
        // Challengers are drawn anew at each call, so a single draw could miss a clash by luck.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(faces(ladder.GetChallengeDatas()).count(face), 0u) << face;
    }
    // Built while the player wears "40", the last face of the loop, so both ladders have the same
    // face to avoid.
    PVPDataMgr fresh;
    fresh.InitRankDatas(7, 0);
    EXPECT_EQ(faces(fresh.GetRankDatas(kWholeLadder)).count("40"), 0u);
    // A rival who gave way to the player's old face wears its own again, as after a restart.
    EXPECT_EQ(Standings(ladder), Standings(fresh));
}

TEST_F(PVPDataMgrTest, RanksAndHonoursThePlayerByTrophies)
{
    struct Case {
        int trophies;
        int rank;
        int glory;
    };
    ladder.Init();
    // Below the rivals the rank is an estimate: from 1000 to 1100 trophies it improves by ten
    // places for each trophy, and from 1100 to 1350 by four. With 2300 the player is past every
    // rival and ranks first. The trophies rise from case to case, so no level kept from a richer
    // case can affect a later one.
    for (const Case& each : {Case{999, 4110, 8},
                             {1000, 4100, 8},
                             {1100, 3100, 7},
                             {1350, 2100, 7},
                             {1999, 102, 6},
                             {2300, 1, 4},
                             {3999, 1, 2},
                             {4000, 1, 1}}) {
        Book(each.trophies);
        EXPECT_EQ(ladder.PlayerSelfRankData().rank, each.rank) << each.trophies;
        EXPECT_EQ(ladder.PlayerSelfRankData().glory, each.glory) << each.trophies;
    }
    EXPECT_EQ(PVPDataMgr::GetRankLevel(4000), 0);
    // Far below the ladder, down to the least trophies that losses reach, the estimate stays the last place.
    for (const int trophies : {-1'000'000'000, std::numeric_limits<int>::min()})
        EXPECT_EQ(ladder.GetRank(trophies), std::numeric_limits<int>::max()) << trophies;
}

TEST_F(PVPDataMgrTest, ThePlayersRowFollowsTheArmyAtEachShowAndCountsItAsTheTopBarDoes)
{
    ladder.Init();
    // Copied as a number, because the next Init refreshes the player's row.
    const int before = ladder.PlayerSelfRankData().soldiersCount;
    Record().PvpBattleSoldierInfo().GetOrAdd(10) += 3;
    // This entry is a hero, which takes no place in the count: the total grows by 3, not by 4.
    Record().PvpBattleSoldierInfo().GetOrAdd(110) = 1;
    ladder.Init();
    const PVPRankData& own = ladder.PlayerSelfRankData();
    EXPECT_EQ(own.soldiersCount, before + 3);
    EXPECT_EQ(own.soldiersCount, Game::user->GetBattleAllSoliderCount());
    EXPECT_EQ(own.soldiersLimitCount, Global::GetPopulationLimit());
    // The hero still goes into the fight.
    EXPECT_EQ(own.solidersDict.Get(110), 1);
}

TEST_F(PVPDataMgrTest, ChallengersStepDownFromAboveThePlayer)
{
    // The draws are random, so the ranges are tried many times. With steps of 30 to 149, the fifth
    // challenger can have anything from 1400 - 4 * 149 = 804 to 1499 - 4 * 30 = 1379 trophies.
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<PVPRankData> rivals = ladder.GetChallengeDatas();
        ASSERT_THAT(rivals, SizeIs(5));
        EXPECT_THAT(rivals[0].trophyCount, AllOf(Ge(1400), Lt(1500)));
        for (std::size_t i = 1; i < rivals.size(); ++i) {
            const PVPRankData& rival = rivals[i];
            EXPECT_THAT(rivals[i - 1].trophyCount - rival.trophyCount, AllOf(Ge(30), Lt(150)));
            // Armies of 65 and more begin exactly at 1100 trophies.
            EXPECT_EQ(rival.soldiersCount < 65, rival.trophyCount < 1100);
            EXPECT_EQ(rival.soldiersLimitCount % 10, 0);
            // The limit is the count rounded up to a full ten: 63 soldiers give 70, and 70 stay at
            // 70.
            EXPECT_THAT(rival.soldiersLimitCount - rival.soldiersCount, AllOf(Ge(0), Lt(10)));
        }
    }
}

TEST_F(PVPDataMgrTest, CrownsCountTowardsTheFirstOpenLevelPastAMissingRow)
{
    auto& levels = TokenRewardCfgMgr::Instance().Dict();
    // Level 2 has no row. The last number of each row is the crowns it asks for.
    levels = {{1, {1, {}, {}, 2}}, {3, {3, {}, {}, 10}}};
    // Nine wins without trophies bring nine crowns. Claiming level 1 uses up 2 of them, which
    // leaves 7 towards the 10 of level 3.
    for (int win = 0; win < 9; ++win)
        Record().Win(0);
    Record().GetWarTokenReward(1, UserPvpData::kFreeTrack);
    EXPECT_EQ(PVPDataMgr::CrownShowNum(), 7);
    EXPECT_EQ(PVPDataMgr::CrownShowMaxNum(), 10);
}

TEST(PVPBattleDataTest, HeroesTakeSoldiersPlacesAndNoWeightGivesNoSoldiers)
{
    using Army = SerializationDict<int, int>;
    // Of the 10 places the two heroes take 2. The other 8 are shared by the weights 3 and 1, which
    // gives 6 and 2.
    PVPBattleData bracket{0, 10, 10, 0, {1001, 1101}, {3, 1}, {0, 0}, {11001, 12001}, {1, 1}};
    EXPECT_EQ(bracket.GetSoldiersDict(), (Army{{11001, 1}, {12001, 1}, {1001, 6}, {1101, 2}}));
    // Weights that are zero or negative leave nothing to share by, so only the heroes remain.
    bracket.soliderWeightArr = {0, -1};
    EXPECT_EQ(bracket.GetSoldiersDict(), (Army{{11001, 1}, {12001, 1}}));
}

} // namespace
