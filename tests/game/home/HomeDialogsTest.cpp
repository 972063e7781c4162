/*
 * Opens the home screen's dialogs over a running game and drives them with scripts of taps, waits
 * and expectations. The fixture waits for HomePage first. Its two helpers hand their dialog a
 * callback that adds to a shared counter, so a test can tell that the dialog reported its end just
 * once. User data and config rows are changed before the dialog that reads them opens.
 */
#include "engine/core/Files.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/home/StageGroupRewardPage.h"
#include "game/home/StageTaskPage.h"
#include "game/rules/PropType.h"
#include "game/ui/UIManager.h"
#include "support/LogSpy.h"
#include "support/WholeGameTest.h"

namespace {

class HomeDialogsTest : public WholeGameTest {
protected:
    HomeDialogsTest() { Play("until page HomePage"); }

    // A task that is collected owes its rewards first, as passing its group does.
    void OpenTask(int group, bool isCollect)
    {
        // OweRewards runs before the dialog is shown and its list travels in the parameter; a task
        // that is merely looked at carries an empty one.
        std::vector<int> grants = isCollect ? StageTaskPage::OweRewards(group) : std::vector<int>();
        Game::uiMgr->ShowDialog(PageType::StageTaskPage,
                                {StageTaskPage::Param{group, isCollect, [this] { ++closings; }, std::move(grants)}});
    }

    void Celebrate(int newGroup)
    {
        Game::user->SetStageGroup(newGroup);
        Game::uiMgr->ShowDialog(PageType::StageGroupRewardPage, {StageGroupRewardPage::Param{[this] { ++closings; }}});
    }

    int closings = 0;
};

TEST_F(HomeDialogsTest, AGroupWithoutATaskIsLoggedAndLetsTheGameGoOn)
{
    // The spy has to exist before the dialog is asked for, or the error would be logged unheard.
    const LogSpy errors(LogType::Error);
    OpenTask(99, true);
    Play(R"(expect hidden StageTaskPage
            wait 0.3
            expect dialogs 0
            expect touchable 0_0/flag)");
    EXPECT_EQ(errors.Count("id=>99"), 1);
    EXPECT_EQ(closings, 1);
}

TEST_F(HomeDialogsTest, TheFirstTapFinishesTheUnrollingAndTheSecondRollsTheTaskUp)
{
    OpenTask(2, false);
    // The first tap falls into the shake.
    Play(R"(wait 0.6
            tap 100,100
            wait 2
            expect dialogs 1
            expect x StageTaskPage/scroll 667
            tap 100,100
            tap 100,100
            until dialogs 0 within 1.1)");
    // The last two taps follow each other without a wait, and the callback must still run once.
    EXPECT_EQ(closings, 1);
}

// The task closes itself once it has flown into its button, when another dialog may have opened over it.
TEST_F(HomeDialogsTest, ATaskThatRollsUpUnderAnotherDialogClosesItselfAndNotThatOne)
{
    OpenTask(2, false);
    Play(R"(wait 3
            tap 100,100
            tap 100,100
            wait 0.2
            expect visible StageTaskPage)");
    // The task is still rolling up here, so ResPage lies on top when it ends. Closing whatever is
    // topmost would take ResPage away and leave the task.
    Game::uiMgr->ShowDialog(PageType::ResPage);
    Play(R"(wait 3
            expect hidden StageTaskPage
            expect visible ResPage
            expect dialogs 1
            tap ResPage/close
            wait 1
            expect dialogs 0
            expect touchable 0_0/flag)");
    EXPECT_EQ(closings, 1);
}

TEST_F(HomeDialogsTest, APassedTaskPaysOnceAndOnlyAfterItsStamp)
{
    // GetOrAdd gives a reference into the table, so these writes are what the page reads. With
    // gold at 0 the wood moves up to reward0 and the diamonds to reward1, which leaves reward2
    // hidden.
    TaskCfg& task = TaskCfgMgr::Instance().Dict().GetOrAdd(2);
    task.gold = 0;
    task.wood = 30;
    task.diamond = 7;
    // Empties the store, so the 30 wood found after the restart is the task's payment alone. The
    // diamonds go from 20 to 20 + 7 = 27.
    Game::user->AddWood(-1000);
    OpenTask(2, true);
    Play(R"(wait 1
            tap 100,100
            wait 2
            expect hidden StageTaskPage/close
            expect text reward0/count x30
            expect text reward1/count x7
            expect hidden reward2
            expect diamond 20
            tap StageTaskPage/collect
            tap 100,100
            until dialogs 0 within 1.7
            wait 3
            restart
            until page HomePage
            expect wood 30
            expect diamond 27)");
    EXPECT_EQ(closings, 1);
}

TEST_F(HomeDialogsTest, TheCelebrationRollsTheLimitUnlessItIsSkipped)
{
    Celebrate(2);
    Play(R"(expect frameRate 60
            wait 2.5
            expect text army/limit 20
            expect text army/gain +6
            expect count prizes/new 2
            tap StageGroupRewardPage/continue)");
    EXPECT_EQ(closings, 1);

    // A tap during the roll stops it without closing the page: the limit stays at the old 14
    // instead of reaching 14 + 6 = 20.
    Celebrate(2);
    Play(R"(wait 0.3
            tap 667,150
            wait 2
            expect dialogs 1
            expect text army/limit 14)");
}

TEST_F(HomeDialogsTest, ALastGroupThatUnlocksNothingShowsItsChipsAndNoGain)
{
    // The celebration is about the group just passed, one below the user's current group, so the
    // row to change is that of last while the user stands at last + 1.
    const int last = StageGroupCfgMgr::Instance().GetDataCount();
    StageGroupCfg& row = StageGroupCfgMgr::Instance().Dict().GetOrAdd(last);
    row.unLockHero = row.unLockSoldiers = 0;
    row.chips = "11-8";
    Celebrate(last + 1);
    Play(R"(wait 2.5
            expect text army/gain +0
            expect text prize0/chipCount x8
            expect hidden prize0/new
            expect hidden prize1)");
}

TEST_F(HomeDialogsTest, ThreeVideosADayPayAndOneThatIsCutShortDoesNotCount)
{
    Game::uiMgr->ShowDialog(PageType::DailyRewardPage, {PropType::Diamond});
    Play(R"(tap 102_VideoBtn
            tap VideoPlaceholder/close
            wait 1
            expect text DailyRewardPage/watched 0/3)");
    for (int video = 0; video < 3; ++video) {
        Play(R"(tap 102_VideoBtn
                until visible VideoPlaceholder/collect
                tap VideoPlaceholder/collect
                wait 3)");
    }
    // The fourth tap comes after the day's three videos and must open none, but it is logged.
    Play(R"(expect text DailyRewardPage/watched 3/3
            expect diamond 170
            tap 102_VideoBtn
            wait 1
            expect hidden VideoPlaceholder)");
    const std::string events = Files::Read(folder / "events.jsonl").value_or("");
    EXPECT_NE(events.find("daily_reward_getLimited"), std::string::npos);
    // The first and the last find meet at one place only if the event was written once.
    EXPECT_EQ(events.find("daily_reward_getLimited"), events.rfind("daily_reward_getLimited"));
}

TEST_F(HomeDialogsTest, ANameIsMeasuredInUtf16Units)
{
    // From 5 to 15 units are accepted. A Chinese character here is one UTF-16 unit but three UTF-8
    // bytes: four of them count 4 and are refused, six count 6 and pass. Counting bytes, 12 and
    // 18, would turn both answers round.
    const std::pair<std::string, bool> cases[] = {{"Four", false},           {"Fiver", true},
                                                  {"FifteenLetters5", true}, {"SixteenLetters16", false},
                                                  {"四个汉字", false},       {"这是六个汉字", true}};
    for (const auto& [name, isAccepted] : cases) {
        Game::uiMgr->ShowDialog(PageType::ChangeNamePage);
        Play("tap ChangeNamePage/nameField\n type " + name + "\n tap ChangeNamePage/confirm");
        EXPECT_EQ(Game::user->PlayerName() == name, isAccepted) << name;
        EXPECT_EQ(Game::uiMgr->IsPageShow(PageType::ChangeNamePage), !isAccepted) << name;
    }
}

TEST_F(HomeDialogsTest, TheFieldOnThePageDoesNotUndoARename)
{
    // This page's field was filled before the rename, so Enter in it must not write the old name
    // back.
    Game::uiMgr->ShowDialog(PageType::PlayerInfoPage);
    Play(R"(wait 1
            tap changeName
            tap ChangeNamePage/nameField
            type Marisol
            tap ChangeNamePage/confirm
            tap PlayerInfoPage/nameField
            key Enter
            expect playerName Marisol)");
}

} // namespace
