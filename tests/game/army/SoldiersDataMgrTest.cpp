/*
 * Checks how the figures of a unit at any level are worked out from a few table rows, and how
 * units are unlocked, sorted and revived. Tests write their own rows or change shipped ones, then
 * ask the manager, which works from those tables and from the player's data. A row's number is the
 * kind followed by two digits, so row 5001 serves kind 50 and row 50001 kind 500.
 */
#include "game/army/SoldiersDataMgr.h"

#include "game/config/ConfigTables.h"
#include "support/LogSpy.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Catalogue : PlayerTest {
    // Adds a row in which only number and health vary. The attack of 37 does not divide evenly, so
    // rounding shows up in the results.
    static void AddRow(int id, int hp = 100)
    {
        SoldiersCfgMgr::Instance().Dict().Set(id, {.ID = id,
                                                   .res = "art",
                                                   .hp = hp,
                                                   .att = 37,
                                                   .def = 4,
                                                   .skillId = 1001,
                                                   .gold = 30,
                                                   .wood = 20,
                                                   .upgradeChip = 5,
                                                   .upgradeMedal = 10});
    }

    SoldiersDataMgr& units = SoldiersDataMgr::Instance();
};

} // namespace

TEST_F(Catalogue, FiguresGrowByLevelAndJumpByTier)
{
    AddRow(5001);
    AddRow(50001);
    // Health and attack gain a tenth of the base per level and a further fifth at every tenth
    // level. At level 15 that is 100 + 140 + 20 = 260. Fractions are cut off: 37 x 1.1 = 40.7
    // gives 40. Defence gains 4 per tier, while skill and art stop at the third. A hero pays the
    // soldier's medals at first, then half from 10, a fifth from 20 and half again from 30.
    const struct {
        int level, hp, att, def, skill, soldierMedals, heroMedals;
        const char* res;
    } cases[] = {
        {1, 100, 37, 4, 1001, 10, 10, "art"},          {2, 110, 40, 4, 1001, 12, 12, "art"},
        {9, 180, 66, 4, 1001, 19, 19, "art"},          {10, 210, 77, 8, 1002, 100, 50, "art_l2"},
        {15, 260, 96, 8, 1002, 162, 81, "art_l2"},     {20, 330, 122, 12, 1003, 500, 100, "art_l3"},
        {29, 420, 155, 12, 1003, 966, 193, "art_l3"},  {30, 450, 166, 16, 1003, 1000, 500, "art_l3"},
        {40, 570, 210, 20, 1003, 1000, 500, "art_l3"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        const SoldiersCfg* soldier = units.GetSoldiersCfg(50, expected.level);
        EXPECT_EQ(
            std::tie(soldier->hp, soldier->att, soldier->def, soldier->skillId, soldier->upgradeMedal, soldier->res),
            std::tie(expected.hp, expected.att, expected.def, expected.skill, expected.soldierMedals, expected.res));
        EXPECT_EQ(units.GetSoldiersCfg(500, expected.level)->upgradeMedal, expected.heroMedals);
        EXPECT_EQ(units.GetSoldiersCfg(500, expected.level)->res, "art");
        // Asking again must return the same object, not just equal figures, so pointers handed out
        // earlier stay comparable.
        EXPECT_EQ(units.GetSoldiersCfg(50, expected.level), soldier);
    }

    const SoldiersCfg& veteran = *units.GetSoldiersCfg(50, 15);
    // At level 15, in the second tier, gold and wood are double the row's 30 and 20.
    EXPECT_EQ(std::tie(veteran.ID, veteran.gold, veteran.wood, veteran.upgradeChip), std::tuple(50, 60, 40, 0));
    EXPECT_EQ(units.GetSoldiersCfg(5010, 25)->res, "boss_hammerhead");
}

TEST_F(Catalogue, ASummonGrowsFromTheRowOfItsTier)
{
    const LogSpy errors(LogType::Error);
    AddRow(9001);
    AddRow(9021, 1000);

    EXPECT_EQ(units.GetSoldiersCfg(90, 5)->hp, 140);
    // Level 35 grows from the third tier's row with its 1000 health: 1000 + 3400 + 600 = 5000.
    // Level 5 uses the first row: 100 + 40 = 140.
    EXPECT_EQ(units.GetSoldiersCfg(90, 35)->hp, 5000);
    EXPECT_EQ(units.GetSoldiersCfg(90, 35)->upgradeMedal, 0);
    // Level 15 needs a row for the second tier, and there is none. It yields null instead of
    // falling back on the first.
    EXPECT_EQ(units.GetSoldiersCfg(90, 15), nullptr);
    EXPECT_EQ(units.GetSoldiersCfg(91, 1), nullptr);
    EXPECT_EQ(errors.Count("GetSoldiersCfg soldierId = 9101"), 1);
}

TEST_F(Catalogue, TheLowestLevelThatNamesAKindUnlocksIt)
{
    BuildingCfgMgr::Instance().Dict().At(5003).unLockSoldiers = "20;50";
    BuildingCfgMgr::Instance().Dict().At(5005).unLockSoldiers = "50";
    // The levels are gathered in Init, so it has to run again after the rows change. Kind 50 is
    // named at levels 3 and 5 and the lower counts; 51 is named nowhere and gives 0.
    units.Init();

    EXPECT_EQ(units.GetsoldiersOrHeroUnluckLevel(50), 3);
    EXPECT_EQ(units.GetsoldiersOrHeroUnluckLevel(51), 0);
    for (const int id : units.soldiersIds)
        EXPECT_GT(units.GetsoldiersOrHeroUnluckLevel(id), 0) << id;
}

TEST_F(Catalogue, SortedListsPutOwnedAndFightingUnitsFirst)
{
    for (const int id : {13, 130, 110})
        Game::user->AddNewSoldiersOrHero(id);
    // This hero is added by the other call and leads the list when fighting units go first,
    // although his number is the highest.
    Game::user->AddNewHero(160);

    EXPECT_THAT(units.GetSoldiersIds(true), ElementsAre(10, 11, 13, 12, 20, 14, 19, 15, 17));
    EXPECT_THAT(units.GetAllLockSoldiersId(), ElementsAre(12, 20, 14, 19, 15, 17));
    EXPECT_THAT(units.GetAllUnlockHeroId(false), ElementsAre(110, 130, 160));
    EXPECT_THAT(units.GetAllUnlockHeroId(true), ElementsAre(160, 110, 130));
}

TEST_F(Catalogue, DeadHeroesCountDownToAFreeRevival)
{
    EXPECT_THAT(units.GetHeroDieInfos(), IsEmpty());
    EXPECT_FALSE(units.IsCanFreeReviveHero());

    SoldiersCfgMgr::Instance().Dict().At(11001).reviveTime = 630;
    SoldiersCfgMgr::Instance().Dict().At(13001).reviveTime = 50;
    for (const int id : {110, 130}) {
        Game::user->AddNewHero(id);
        Game::user->HeroDie(id);
    }
    // Just under 31 seconds count as 30: 630 - 30 = 600 and 50 - 30 = 20. The shortest wait comes
    // first in the list.
    WallClock::Skip(30'999);
    EXPECT_THAT(units.GetHeroDieInfos(), ElementsAre(CommonPram{130, 20}, CommonPram{110, 600}));
    EXPECT_EQ(units.GetHeroReviveSpendDiamond(110), 4);
    EXPECT_FALSE(units.IsCanFreeReviveHero());

    WallClock::Skip(60'000);
    // After about 91 seconds the hero with 50 is due while the other still waits, and one is
    // enough for a free revival.
    EXPECT_EQ(units.GetShowHeroReviveCountDown(), 0);
    EXPECT_TRUE(units.IsCanFreeReviveHero());
}
