/*
 * Checks the city's rules without tapping through its pages: why an upgrade is refused, what it
 * costs, how long it takes, and what finishing or cancelling changes. The tests edit rows of the
 * building table and the player's levels directly, then move the wall clock and ask the rules
 * manager again. Herald records the messages sent on the way. The expected sums rest on a player
 * who starts with 1000 gold, 1000 wood and 20 diamonds.
 */
#include "game/city/MainCityDataMgr.h"

#include "engine/scene/Binder.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/frame/MsgCenter.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr BuildingType kMain = BuildingType::MainBuilding;
constexpr BuildingType kWall = BuildingType::WallLeft;
using Limit = BuildingUpgradeLimitType;

struct Herald : Component {
    void Bind(Binder& bind) override
    {
        BIND_HANDLERS(MsgUnLockNewBuilding, MsgMainBuildingUpgradeFinished, MsgGoldMaxOrWoodMaxChanged);
    }

    void MsgUnLockNewBuilding(const MsgEvent& event)
    {
        // Joins the number of entries in the message and the first of them, as in "4 from
        // DefenceTower1".
        heard.push_back(std::to_string(event.datas.Count()) + " from " + NameOf(event.datas.Get<BuildingType>(0)));
    }
    void MsgMainBuildingUpgradeFinished() { heard.emplace_back("finished"); }
    void MsgGoldMaxOrWoodMaxChanged() { heard.emplace_back("caps"); }

    std::vector<std::string> heard;
};

struct City : PlayerTest {
    static MainCityDataMgr& Rules() { return MainCityDataMgr::Instance(); }
    static BuildingCfg& Row(int id) { return BuildingCfgMgr::Instance().Dict().At(id); }
    // A reference into the player's data, so a test can assign a level without going through an
    // upgrade.
    static int& Level(BuildingType type) { return Game::user->GetBuildingData(type).level; }

    static Limit LimitOf(BuildingType type)
    {
        // The callback must come exactly once, also when the upgrade is allowed, and then with
        // None.
        std::vector<Limit> heard;
        const bool isAllowed = Rules().IsCanBuildingUpgrade(type, [&heard](Limit limit) { heard.push_back(limit); });
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(isAllowed, heard.at(0) == Limit::None);
        return heard.at(0);
    }

    static void Upgrade(BuildingType type)
    {
        Rules().BuildingUpgrade(type);
        Rules().BuildingUpgradeFinish(type, false);
    }
};

} // namespace

TEST_F(City, TheFirstRuleThatFailsIsTheReason)
{
    // The whole row is replaced, and fields not named here fall back to their defaults. The steps
    // below remove one reason after another, which uncovers the next; the wood price of 1001 is
    // one more than the player has.
    Row(1001) = {.upgradeStage = 1, .upgradeMainBuilding = 2, .upgradeGold = 1, .upgradeWood = 1001, .upgradeTime = 5};
    EXPECT_EQ(LimitOf(BuildingType::Bank), Limit::BuildingMaxLevel);
    EXPECT_EQ(LimitOf(kWall), Limit::StageLimit);
    Game::user->SetStageGroup(2);
    EXPECT_EQ(LimitOf(kWall), Limit::MainBuilding);
    // One assignment does two things: the main building is now refused for its own level, and the
    // wall's need of a main building of level 2 is met.
    Level(kMain) = Global::BuildingMaxLevel;
    EXPECT_EQ(LimitOf(kMain), Limit::BuildingMaxLevel);
    EXPECT_EQ(LimitOf(kWall), Limit::GoldOrWood);
    Row(1001).upgradeWood = 1;
    EXPECT_EQ(LimitOf(kWall), Limit::None);

    Rules().BuildingUpgrade(kWall);
    EXPECT_EQ(LimitOf(kWall), Limit::UpgradeBuildingLimitCount);
    // Five minutes is the wall's whole upgrade time, so its place is free for another building
    // although nothing has finished it yet. Going back a minute puts it under way again, and with
    // two places allowed the wall's own state becomes the reason.
    WallClock::Skip(5 * kMinute);
    EXPECT_EQ(LimitOf(BuildingType::WallTop), Limit::None);
    WallClock::Skip(-kMinute);
    Game::user->SetUpgradeBuildingLimitCount(2);
    EXPECT_EQ(LimitOf(kWall), Limit::BuildingUpgradeing);
}

TEST_F(City, AnUpgradeCountsDownAndIsFinishedForDiamonds)
{
    Row(1001).upgradeTime = 30;
    Rules().BuildingUpgrade(kWall);
    WallClock::Skip(10 * kMinute);
    EXPECT_EQ(Rules().GetBuildingUpgradeCountDown(kWall), 1200);
    // Half a second is left and counts as 1, because the countdown rounds up. Finishing then still
    // costs one diamond: 20 - 1 = 19.
    WallClock::Skip(20 * kMinute - 500);
    EXPECT_EQ(Rules().GetBuildingUpgradeCountDown(kWall), 1);

    const std::int64_t capBefore = Rules().maxGold;
    Rules().BuildingUpgradeFinish(kWall, true);
    EXPECT_EQ(Game::user->Diamond(), 19);
    EXPECT_EQ(Level(kWall), 2);
    EXPECT_EQ(Rules().maxGold, capBefore + Row(1002).maxGold - Row(1001).maxGold);
}

TEST_F(City, FinishingAnUpgradeLongPastPaysNoDiamondsOut)
{
    Rules().BuildingUpgrade(kWall);
    WallClock::Skip(1000 * kMinute);
    // The countdown runs on below zero, and that must not become a negative price, which would add
    // to the 20 diamonds.
    EXPECT_LT(Rules().GetBuildingUpgradeCountDown(kWall), 0);

    Rules().BuildingUpgradeFinish(kWall, true);
    EXPECT_EQ(Game::user->Diamond(), 20);
    EXPECT_EQ(Level(kWall), 2);
}

TEST_F(City, CancellingRefundsHalfOnceAndLeavesNothingToFinish)
{
    // An odd price shows the rounding: half of 101 is 50, so the gold ends at 1000 - 101 + 50 =
    // 949. The second cancel and the finish must change nothing, and the restart shows that the
    // stored record agrees.
    Row(1001).upgradeGold = 101;
    Row(1001).upgradeWood = 0;
    Rules().BuildingUpgrade(kWall);

    Rules().BuildingUpgradeCancel(kWall);
    Rules().BuildingUpgradeCancel(kWall);
    Rules().BuildingUpgradeFinish(kWall, false);
    Restart();

    EXPECT_EQ(Game::user->Gold(), 1000 - 101 + 50);
    EXPECT_EQ(Game::user->Wood(), 1000);
    EXPECT_EQ(Level(kWall), 1);
    EXPECT_FALSE(Rules().HasUnfinishedUpgrade(kWall));
}

TEST_F(City, AMainLevelRaisesWholeGroupsOfBuildings)
{
    Row(5002).unLockFunc = "10;50;6";
    const std::int64_t capBefore = Rules().maxGold;
    const Ref<Herald> herald = Node::Create("herald")->Add<Herald>();
    for (const char* name : {"MsgUnLockNewBuilding", "MsgMainBuildingUpgradeFinished", "MsgGoldMaxOrWoodMaxChanged"})
        Game::msgCenter->AddMessage(herald, name);
    Upgrade(kMain);

    // Each group that is raised sends one message, however many buildings it holds, and the main
    // building's own "finished" comes after the unlocks.
    EXPECT_THAT(herald->heard, ElementsAre("4 from DefenceTower1", "1 from GoldStorage", "caps", "finished", "caps"));
    std::vector<int> levels;
    for (const BuildingType type : Rules().GetBuildingAllTypes())
        levels.push_back(Level(type));
    EXPECT_THAT(levels, ElementsAre(1, 1, 1, 1, 2, 1, 0, 0, 1, 1, 1, 1));
    // The main building adds just the difference between its two rows, while a building that rises
    // from level 0 adds its whole first row.
    EXPECT_EQ(Rules().maxGold - capBefore,
              Row(5002).maxGold - Row(5001).maxGold + Row(6001).maxGold + 4 * Row(9001).maxGold);
}

TEST_F(City, TheSoldiersOfAMainLevelSurviveAQuit)
{
    // The new soldiers 12 and 20 join 10 and 11, and the restart reads the list back from the
    // stored record.
    Row(5002) = {.unLockSoldiers = "12;20"};
    Upgrade(kMain);
    Restart();

    EXPECT_THAT(Game::user->GetUnLockSoldiers(), ElementsAre(10, 11, 12, 20));
}

TEST_F(City, TheBankShowsItsBadgeAtAThirdAndEarnsOnlyOnceBuilt)
{
    // Each second earns 1 gold and 2 wood. After 100 s the wood is 200, a third of 600, but the
    // badge waits until the bank has a level. After 300 s the wood is 600 and the bank counts as
    // full, although the gold is only at 300.
    StageGroupCfgMgr::Instance().Dict().Set(1, {.ID = 1, .timeGold = 1, .timeWood = 2, .interval = 1});
    Row(8001).maxGold = Row(8001).maxWood = 600;
    Game::user->PassStageGroup();
    WallClock::Skip(100'000);
    EXPECT_FALSE(Rules().IsShowBankReward());
    EXPECT_EQ(Rules().GetAllProductionPreHour().wood, 0);

    Level(BuildingType::Bank) = 1;
    EXPECT_EQ(Rules().GetAllProductionPreHour().wood, 7200);
    EXPECT_TRUE(Rules().IsShowBankReward());
    EXPECT_FALSE(Rules().IsBankFull());
    WallClock::Skip(200'000);
    EXPECT_TRUE(Rules().IsBankFull());
}

TEST_F(City, TheShippedCityCanBeBuiltToTheTopWithinItsOwnCaps)
{
    EXPECT_GE(std::min(Rules().maxGold, Rules().maxWood), Game::user->Gold());
    EXPECT_GE(Global::GetPopulationLimit(), Game::user->GetPopulationCount(true));

    Game::user->SetStageGroup(100);
    // A building can be held back in one round until the main building has risen, so there are
    // twice as many rounds as levels.
    for (int round = 0; round < 2 * Global::BuildingMaxLevel; round++) {
        for (const BuildingType type : Rules().GetBuildingAllTypes()) {
            Game::user->AddGlod(Rules().maxGold, false);
            Game::user->AddWood(Rules().maxWood, false);
            if (Rules().IsCanBuildingUpgrade(type))
                Upgrade(type);
        }
    }
    for (const BuildingType type : Rules().GetBuildingAllTypes())
        EXPECT_EQ(Level(type), Global::BuildingMaxLevel) << NameOf(type);
    EXPECT_THAT(SoldiersDataMgr::Instance().GetAllLockSoldiersId(), testing::IsEmpty());
}
