/*
 * Checks the city's pages and dialogs together with the resources they pay out. Each test sets the
 * user's buildings, stores or income clock directly, then plays taps and waits through a script
 * and reads the balances back. The outcomes depend on order: which dialog lies on top, when
 * supplies land, and whether a store is full by then.
 */
#include "game/city/CityTest.h"
#include "game/city/StageGroupDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Utils.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/UIManager.h"

#include <limits>

namespace {

using CityPagesTest = CityTest;

TEST_F(CityPagesTest, TheShopAndTheLadderCloseBackIntoTheCity)
{
    // The ladder opens with one of the keep's later levels.
    while (Game::user->GetBuildingData(BuildingType::MainBuilding).level < Global::BuildingMaxLevel)
        Game::user->BuildingUpgrade(BuildingType::MainBuilding);
    // Builds the page again, now that the keep has its final level.
    Game::uiMgr->ShowPageAnew(PageType::MainCityPage);
    // The first pair is spelled out because the list's element type is deduced from it.
    for (const auto& [button, page] : {std::pair{"shop", "RechargePage"}, {"pvp", "PVPPage"}}) {
        Play(std::string("tap MainCityPage/") + button + "\n tap " + page + "/close");
        Play(R"(wait 2
                expect touchable MainCityPage/fight
                expect visible TopBarPage
                expect hidden HomePage)");
    }
}

TEST_F(CityPagesTest, TheBankPaysItsIncomeOnceAndBringsItsFanBack)
{
    Game::user->BuildingUpgrade(BuildingType::Bank);
    // Starts the income clock now, so that the skipped hour is the whole of what has accrued.
    Game::user->ResetResRewardTime(1, Utils::GetSystemTimeMS());
    Game::mainCityMgr->HideMainCityPlatform();
    Game::mainCityMgr->ShowMainCityPlatform();
    Play("skip 1h\n tap bank/zone\n tap fan/collect");
    const int hourly = StageGroupDataMgr::Instance().GetStageGroupHourlyReward(1).pram1;
    // The second tap on collect must add nothing: the total stays within one of the 2000 at the
    // start plus a single hour. Closing the page has to make the fan collectable again.
    Play(R"(tap BankPage/collect
            tap BankPage/collect
            wait 3
            tap BankPage/close
            until touchable fan/collect within 2)");
    EXPECT_NEAR(Game::user->Gold(), 2000 + hourly, 1);
}

TEST_F(CityPagesTest, AVastIncomeDoubledByAVideoFillsTheStores)
{
    // Changes the loaded table entry itself, so the pages opened below reckon with the vast rates.
    StageGroupCfg& group = *StageGroupCfgMgr::Instance().Dict().Find(1);
    group.timeGold = group.timeWood = 25'000'000;
    Game::user->ResetResRewardTime(1, Utils::GetSystemTimeMS());
    Play("skip 1h");
    // Makes sure that the income is past half of what an int holds, so that doubling it would not
    // fit. The stores must still end at exactly their caps.
    ASSERT_GT(StageGroupDataMgr::Instance().GetAllStageGroupReward().pram1, std::numeric_limits<int>::max() / 2);
    Play(R"(tap MainCityPage/income
            tap ResPage/video
            until visible VideoPlaceholder/collect
            tap VideoPlaceholder/collect
            wait 3)");
    EXPECT_EQ(Game::user->Gold(), MainCityDataMgr::Instance().maxGold);
    EXPECT_EQ(Game::user->Wood(), MainCityDataMgr::Instance().maxWood);
}

TEST_F(CityPagesTest, TheLandingAirDropClosesItselfAndNotTheDialogOverIt)
{
    // Brings the wood to 0, so that wood seen later can only have come from the crate.
    Game::user->AddWood(-2000);
    Game::uiMgr->ShowDialog(PageType::AirDropPage);
    Play("tap AirDropPage/buy");
    // Opened after the purchase, so it lies on top when the crate lands. The tap on its close
    // button shows that it is still open then, and the count of 0 dialogs that the page beneath
    // has gone by itself.
    Game::uiMgr->ShowDialog(PageType::ResPage);
    Play(R"(expect wood 0
            wait 3
            expect wood > 0
            expect diamond 490
            tap ResPage/close
            wait 1
            expect dialogs 0)");

    // The same purchase with nothing on top: the page closes unaided, and another 10 diamonds are
    // spent.
    Game::uiMgr->ShowDialog(PageType::AirDropPage);
    Play(R"(wait 1
            tap AirDropPage/buy
            until dialogs 0 within 3
            expect diamond 480)");
}

TEST_F(CityPagesTest, AnAirDropWonByAVideoStopsAtTheCapsButOneBoughtWithDiamondsPassesThem)
{
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    // Adding a whole cap fills a store whatever it held before.
    Game::user->AddGlod(city.maxGold);
    Game::user->AddWood(city.maxWood);
    Game::uiMgr->ShowDialog(PageType::AirDropPage);
    Play(R"(tap AirDropPage/video
            until visible VideoPlaceholder/collect
            tap VideoPlaceholder/collect
            until dialogs 0 within 3
            wait 1)");
    // Exactly the cap: the video's crate neither adds to a full store nor cuts it down.
    EXPECT_EQ(Game::user->Gold(), city.maxGold);
    EXPECT_EQ(Game::user->Wood(), city.maxWood);

    Game::uiMgr->ShowDialog(PageType::AirDropPage);
    Play("tap AirDropPage/buy\n until dialogs 0 within 3");
    EXPECT_GT(Game::user->Gold(), city.maxGold);
    EXPECT_GT(Game::user->Wood(), city.maxWood);
}

// The crate's wood and gold land in either order, and the page closes at the first.
TEST_F(CityPagesTest, TheCitysAirDropOfferGoesOnceTheSuppliesHaveLanded)
{
    // Both stores are emptied before the page is built, which makes the offer appear.
    Game::user->AddGlod(-2000);
    Game::user->AddWood(-2000);
    Game::uiMgr->ShowPageAnew(PageType::MainCityPage);
    Play("wait 1\n expect visible MainCityPage/airDrop");

    int gold = 0;
    int wood = 0;
    // Fills in both amounts through its reference parameters.
    Global::CalcArmyToMaxPowerRes(gold, wood);
    // Wood alone, even twice the amount, must leave the offer standing; it goes only when the gold
    // has come as well.
    Game::user->AddWood(wood * 2);
    Play("expect visible MainCityPage/airDrop");
    Game::user->AddGlod(gold * 2);
    Play("expect hidden MainCityPage/airDrop");
}

} // namespace
