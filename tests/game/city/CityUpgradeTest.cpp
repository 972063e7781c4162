/*
 * Drives the city's upgrade flow through scripted taps and direct calls on the city manager, and
 * checks gold, wood, level, fence and panel after each path. The fixture starts one upgrade of the
 * keep, so its tests begin at 1500 gold with the minute running and the cancel button ready. The
 * last test uses the plain city instead, with nothing under way.
 */
#include "game/city/CityTest.h"

namespace {

// The keep's first upgrade, which costs 500 of each and takes a minute, is under way, and its panel is open.
class CityUpgradeTest : public CityTest {
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        Play(R"(tap keep/zone
                tap fan/upgrade
                tap BuildingUpgradePage/upgrade
                until touchable progress/cancel
                expect gold 1500
                expect visible keep/fence)");
    }
};

TEST_F(CityUpgradeTest, WhatRanOutWhileTheCityWasHiddenIsDoneAtItsNextShow)
{
    Game::mainCityMgr->HideMainCityPlatform();
    // Five minutes outlast the one-minute upgrade, yet the level stays 1 while the platform is
    // hidden, and the next show raises it to 2. The later wait of 70 seconds proves that it is not
    // raised again.
    Play("background\n skip 5m\n foreground\n expect buildingLevel:5 1");
    Game::mainCityMgr->ShowMainCityPlatform();
    Play(R"(expect buildingLevel:5 2
            expect visible bank/icon
            expect hidden keep/fence
            wait 70
            expect buildingLevel:5 2
            expect gold 1500)");
}

TEST_F(CityUpgradeTest, LettingGoOfTheBuildingAfterItsTimeHasRunOutStillFinishesIt)
{
    Play(R"(skip 60s
            tap keep/zone
            until buildingLevel:5 2 within 2
            expect hidden keep/fence)");
}

TEST_F(CityUpgradeTest, CancellingRefundsHalfAndDecliningBringsThePanelBack)
{
    // The first answer, btn1, declines and leaves 1500. The second, btn2, gives back half of each
    // 500, so 1500 + 250 = 1750, and 70 further seconds must not raise the level.
    Play(R"(tap progress/cancel
            tap PromptPage/btn1
            wait 1
            expect gold 1500
            tap progress/cancel
            tap PromptPage/btn2
            wait 70
            expect gold 1750
            expect wood 1750
            expect buildingLevel:5 1
            expect hidden keep/fence
            expect touchable fan/upgrade)");
}

TEST_F(CityUpgradeTest, ConfirmingTheCancelOfAnUpgradeThatHasEndedRefundsNothing)
{
    // The prompt stays open while the upgrade runs out beneath it, so its answer comes too late
    // for a refund.
    Play(R"(tap progress/cancel
            until buildingLevel:5 2 within 61
            tap PromptPage/btn2
            wait 1
            expect gold 1500
            expect buildingLevel:5 2)");
}

TEST_F(CityUpgradeTest, DecliningTheCancelOfAnUpgradeThatHasEndedOffersNoFinish)
{
    Play(R"(tap progress/cancel
            until buildingLevel:5 2 within 61
            tap PromptPage/btn1
            wait 1
            expect dialogs 0
            expect hidden progress/finish)");
}

// The panel's button still takes a tap while it fades out.
TEST_F(CityUpgradeTest, FinishingForDiamondsAfterLettingGoChargesOnceAndTakesTheFenceAway)
{
    // Read before the finishing calls, while the upgrade is still under way. The second pass of
    // the loop must charge nothing, or 500 - 2 * price would be left.
    const int price = MainCityDataMgr::Instance().GetUpgradeImmediateFinishDiamond(BuildingType::MainBuilding);
    Play("tap keep/zone");
    for (int tap = 0; tap < 2; ++tap)
        Game::mainCityMgr->FinishUpgrade(BuildingType::MainBuilding, true);
    EXPECT_EQ(Game::user->Diamond(), 500 - price);
    Play("expect buildingLevel:5 2\n expect hidden keep/fence");
}

TEST_F(CityTest, TheFarmhouseHasNoLevelAndOffersOnlyItsInformation)
{
    Play(R"(tap farmhouse
            until touchable fan/info
            expect hidden fan/upgrade
            tap fan/info
            expect hidden fan/info
            expect dialogs 0)");
    EXPECT_FALSE(Game::user->GetMainCityData().buildingInfo.Contains(BuildingType::FarmerHouse));
}

} // namespace
