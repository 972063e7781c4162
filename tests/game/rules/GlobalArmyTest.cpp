/*
 * Checks how a unit's id leads to its type and its table row, and how those rows price an army and
 * decide on an upgrade. The id ranges need no player, while the other tests use a fixture that
 * puts small known prices into the tables. Each of them then shapes the player's army, wood or
 * medals and asks Global for the outcome. Limits are tried from both sides, one unit apart.
 */
#include "game/rules/GlobalArmy.h"
#include "game/rules/Global.h"

#include "game/config/ConfigTables.h"
#include "support/PlayerTest.h"

namespace {

// Rows 1001 and 1101 are soldiers 10 and 11 at level 1: a row's id is the soldier's id times 100
// plus the level. The prices add up to the odd sums 31 and 105, so rounding shows, and the
// population of 30 is the size of a full army.
struct ArmyRules : PlayerTest {
    ArmyRules()
    {
        SetPrice(1001, 10, 4);
        SetPrice(1101, 21, 101);
        BuildingCfgMgr::Instance().Dict().At(5001).population = 30;
    }

    static void SetPrice(int rowId, int gold, int wood)
    {
        SoldiersCfg& row = SoldiersCfgMgr::Instance().Dict().At(rowId);
        row.gold = gold;
        row.wood = wood;
    }
};

} // namespace

TEST(UnitIds, TellTheirTypeAtBothEndsOfEachRange)
{
    using enum BattleUnitType;
    // Each range starts right after the one before it, so testing both ends covers every border
    // from both sides. A range that is moved needs its neighbour moved too.
    const std::tuple<int, int, BattleUnitType> ranges[] = {
        {-1, 9, None},
        {10, 79, Soldiers},
        {80, 99, Summoned},
        {100, 999, Hero},
        {1000, 7999, Soldiers},
        {8000, 9999, Summoned},
        {10000, 100000, Hero},
        {100001, 300000, Monster},
        {300001, 400000, Box},
        {400001, 500000, EliteMonster},
        {500001, 599999, Boss},
        {600000, 800000, Building},
        {800001, INT_MAX, Summoned},
    };
    for (const auto& [first, last, type] : ranges) {
        EXPECT_EQ(Global::GetBattleUnitTypeById(first), type) << first;
        EXPECT_EQ(Global::GetBattleUnitTypeById(last), type) << last;
    }
    // The last digits hold the level, and the key replaces them with a step: level 9 is still on
    // step 1, 10 is on step 2 and 35 on step 3.
    EXPECT_EQ(Global::ParseSoldierIdToKey(101009), 101001);
    EXPECT_EQ(Global::ParseSoldierIdToKey(101010), 101002);
    EXPECT_EQ(Global::ParseSoldierIdToKey(101035), 101003);
}

TEST_F(ArmyRules, AnIdFindsItsFiguresAtItsOwnLevelOrThePlayers)
{
    Game::user->GetUnitData(10).level = 7;

    // A short id takes the player's level unless one is passed, and 1 for a unit without one. A
    // full id such as 1012 carries its own level, 12, which wins over the argument. An id without
    // a row gives null, so callers have to check.
    EXPECT_EQ(Global::GetSoldiersCfg(10)->level, 7);
    EXPECT_EQ(Global::GetSoldiersCfg(10, 3)->level, 3);
    EXPECT_EQ(Global::GetSoldiersCfg(12)->level, 1);
    EXPECT_EQ(Global::GetSoldiersCfg(1012, 3)->level, 12);
    EXPECT_EQ(Global::GetSoldiersCfg(101012)->res, "crab_l2");
    EXPECT_EQ(Global::GetSoldiersCfg(300002), SoldiersCfgMgr::Instance().GetDataByID(300002));
    EXPECT_EQ(Global::GetSoldiersCfg(80), nullptr);
    EXPECT_EQ(Global::GetSoldiersInfoCfg(8111)->ID, 81);
    EXPECT_EQ(Global::GetSoldiersInfoCfg(101012)->ID, 101012);
}

TEST_F(ArmyRules, WithoutASavedArmyTheAirDropShowsAtHalfAFullArmysPrice)
{
    // The sums start at 7 to show that the call overwrites them instead of adding to them.
    int gold = 7;
    int wood = 7;
    Global::CalcArmyToMaxPowerRes(gold, wood);
    // The average price is rounded down before it is multiplied: both sums are odd.
    EXPECT_EQ(gold, 31 / 2 * 30);
    EXPECT_EQ(wood, 105 / 2 * 30);

    // Half of the full price of 52 * 30 = 1560 wood is 780. At exactly 780 the button shows once
    // the stage group allows it, and at 781 it is gone.
    Game::user->AddWood(780 - Game::user->Wood());
    EXPECT_FALSE(Global::IsShowAirDropBtn());
    Game::user->SetStageGroup(3);
    EXPECT_TRUE(Global::IsShowAirDropBtn());
    Game::user->AddWood(1);
    EXPECT_FALSE(Global::IsShowAirDropBtn());
}

TEST_F(ArmyRules, RestoringTheSavedArmyCostsTheDifferenceInSoldiers)
{
    Game::user->SetStageGroup(3);
    Game::user->AddNewHero(110);
    // The save has to come before the changes, since the price is the gap between the two armies.
    // Five lost soldiers are charged and the extra one is credited: 105 - 10 = 95 gold and 505 - 4
    // = 501 wood.
    Game::user->SaveBattleSoldierInfo();
    Game::user->RemoveBattleSoldier(11, 5);
    Game::user->AddBattleSoldier(10, 1);

    int gold = 0;
    int wood = 0;
    Global::CalcArmyToLastSaveRes(gold, wood);
    EXPECT_EQ(gold, 5 * 21 - 10);
    EXPECT_EQ(wood, 5 * 101 - 4);

    // With a saved army the whole difference counts, not half of it: 501 wood is enough to hide
    // the button, 500 is not.
    Game::user->AddWood(wood - Game::user->Wood());
    EXPECT_FALSE(Global::IsShowAirDropBtn());
    Game::user->AddWood(-1);
    EXPECT_TRUE(Global::IsShowAirDropBtn());
}

TEST_F(ArmyRules, ALevelUpNeedsTheUnitItsMedalsAndALevelToGo)
{
    Game::user->AddMedal(Global::GetSoldiersCfg(10)->upgradeMedal - 1);
    EXPECT_FALSE(Global::IsCanUpgradeSoldiersOrHero(10));
    Game::user->AddMedal(1);
    EXPECT_TRUE(Global::IsCanUpgradeSoldiersOrHero(10));

    // Medals are plentiful from here on, so the refusals come from the top level and from the unit
    // the player lacks.
    Game::user->AddMedal(1'000'000);
    Game::user->GetUnitData(10).level = Global::SoldiersMaxLevel;
    EXPECT_FALSE(Global::IsCanUpgradeSoldiersOrHero(10));
    EXPECT_FALSE(Global::IsCanUpgradeSoldiersOrHero(12));
}
