/*
 * Runs the whole game by Play scripts and direct calls, and checks what joins its parts: reminders
 * scheduled in the background, pages opened by clicking them, error reports, the end of the
 * campaign and the reset. Enter brings a test to the fight scene. Tests about clicked
 * notifications install EagerPlayer before going to the background, so the click comes the moment
 * a reminder is shown.
 */
#include "game/frame/Game.h"

#include <gtest/gtest.h>

#include "device/NotificationService.h"
#include "device/Services.h"
#include "engine/core/Error.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Localization.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/Tools.h"
#include "game/ui/UIManager.h"
#include "support/LogSpy.h"
#include "support/LoopbackServer.h"
#include "support/WholeGameTest.h"

namespace {

using Texts = std::vector<std::string>;

// A player who clicks every notification as it appears.
struct EagerPlayer : Notifier {
    // The click runs inside the call that shows the notification, so it arrives while the game is
    // still in the background.
    void Show(int, const Notification&, const NotificationChannel&, Action onClicked) override { onClicked(); }
    void Withdraw(int) override {}
};

class GameRoot : public WholeGameTest {
protected:
    void Enter()
    {
        Play("until scene fightGame");
        Game::gameMgr->isGuide = true;
        RunSeconds(2);
    }

    // The texts come in the order of the schedule, and the expected lists depend on that order.
    static Texts Scheduled()
    {
        Texts data;
        for (const auto& [id, scheduled] : Services::Notifications().Schedule())
            data.push_back(scheduled.notification.data);
        return data;
    }
};

TEST_F(GameRoot, SchedulesNothingBeforeThePlayerIsLoaded)
{
    App app({.dataFolder = folder.Path(), .scene = Game::kSceneName, .isHeadless = true});
    // The app goes to the background without having run a frame, so there is no player yet to
    // remind of anything.
    app.SetInBackground(true);
    EXPECT_EQ(Scheduled(), Texts());
}

TEST_F(GameRoot, RemindsOfWhatIsPendingUntilThePlayerReturns)
{
    Enter();
    Play("background");
    EXPECT_EQ(Scheduled(), (Texts{"ShopRefresh", "24hours", "48hours", "72hours"}));
    Play("foreground");
    EXPECT_EQ(Scheduled(), Texts());

    // The first hero's wait is over by then, and so is the shop's day that was current at the start.
    for (const int hero : {110, 130}) {
        Play("skip 1d");
        Game::user->AddNewHero(hero);
        Game::user->HeroDie(hero);
    }
    Game::user->PassStageGroup();
    Play("background");
    EXPECT_EQ(Scheduled(), (Texts{"HeroRevive", "Revenue", "ShopRefresh", "24hours", "48hours", "72hours"}));
}

TEST_F(GameRoot, TheShopsReminderOpensTheShop)
{
    Enter();
    Services::Notifications().SetNotifier(std::make_unique<EagerPlayer>());
    // The frame between skip and foreground lets the due reminder appear, and be clicked, before
    // the return withdraws it.
    Play("background\n skip 15h\n wait 1 frames\n foreground\n expect page RechargePage");
}

TEST_F(GameRoot, TheShopOpenedDuringTheCastleModeIsSeenOnTheWayBack)
{
    Play("save keep3\n until visible MainCityPage");
    Services::Notifications().SetNotifier(std::make_unique<EagerPlayer>());
    Game::gameMgr->ShowOcupyBattle();
    // The click comes while the castle mode covers the normal pages, so the shop has to wait for
    // ShowNormalGame.
    Play("background\n skip 15h\n wait 1 frames\n foreground\n wait 1");

    Game::gameMgr->ShowNormalGame();
    Play("wait 1\n expect hidden MainCityPage\n tap RechargePage/close\n wait 1\n expect visible MainCityPage");
    EXPECT_FALSE(Game::uiMgr->IsPageShow(PageType::RechargePage));
}

TEST_F(GameRoot, ReportsAnExceptionOnceAndGoesOn)
{
    const LoopbackServer server;
    const LogSpy exceptions(LogType::Exception);
    // The address is set before the game starts, so that its reports go to the local server.
    Play("setting network.report " + server.Address());
    Enter();

    bool hasGoneOn = false;
    for (int i = 0; i < 2; ++i)
        Tools::DelayTime(0, [] { throw Error("oops"); });
    // Thrown after both others, so once its report is in, a second one for "oops" would have had
    // its chance too. The last action shows that a throwing one does not stop those behind it.
    Tools::DelayTime(0, [] { throw Error("last"); });
    Tools::DelayTime(0, [&] { hasGoneOn = true; });
    const auto reportsOf = [&](const std::string& text) {
        return std::ranges::count_if(server.Requests(), [&](const LoopbackServer::Request& request) {
            return request.target.find("&content=" + text) != std::string::npos;
        });
    };
    EXPECT_TRUE(RunUntilAnswered([&] { return reportsOf("oops") > 0 && reportsOf("last") > 0; }));
    EXPECT_TRUE(hasGoneOn);
    EXPECT_EQ(exceptions.Count("oops"), 2);
    EXPECT_EQ(reportsOf("oops"), 1);
}

TEST_F(GameRoot, PastTheLastGroupAskingForTheMapGivesATip)
{
    Enter();
    // One past the row count is the number that loading accepts for a finished campaign, so it
    // survives the restart.
    Game::user->SetStageGroup(StageGroupCfgMgr::Instance().GetDataCount() + 1);
    Restart();
    Enter();

    Game::uiMgr->GotoFight();
    Play("wait 1\n expect visible \"text=" + Localization::Get("Campaign_finished") + "\"");
    Play("wait 2\n expect page != HomePage\n expect hidden clouds/cloud1");
    // Opening and closing two pages proves that the refused map has left nothing in the way of
    // taps.
    for (const PageType page : {PageType::RechargePage, PageType::PVPPage}) {
        Game::uiMgr->ShowPage(page);
        Play("tap " + NameOf(page) + "/close\n wait 1");
    }
}

TEST_F(GameRoot, TheTestResetStartsANewPlayerInTheSameRun)
{
    Enter();
    Game::user->AddDiamond(500);
    Game::userPvpData->Win(30);
    // The button is inactive until now and could not be tapped.
    Game::uiMgr->canvasRect->Find("testReset")->SetActive(true);
    Play("tap testReset\n wait 2\n expect diamond 20\n expect trophies 1000\n expect page HomePage");
}

} // namespace

TEST_F(GameRoot, ADialogThatANotificationOpenedDuringTheCastleModeIsInFrontOnTheWayBack)
{
    constexpr int kHero = 110;
    Play("save keep3\n until visible MainCityPage");
    Services::Notifications().SetNotifier(std::make_unique<EagerPlayer>());
    Game::user->AddNewHero(kHero);
    Game::user->HeroDie(kHero);
    Game::gameMgr->ShowOcupyBattle();
    Play("background\n skip 90m\n wait 1 frames\n foreground\n wait 1");

    Game::gameMgr->ShowNormalGame();
    // The dialog must take the touches meant for the city behind it, and a brace left in its story
    // would be a placeholder that was not filled in.
    Play(R"(wait 1
            expect visible HeroRevivePage
            expect not touchable MainCityPage/shop
            expect not text HeroRevivePage/story contains {)");
}
