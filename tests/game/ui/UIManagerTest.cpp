#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "game/frame/Game.h"
#include "game/rules/GlobalScreens.h"
#include "support/ShippedFiles.h"
#include "support/TempFolder.h"
#include "support/WholeGameTest.h"

#include <algorithm>
#include <filesystem>

namespace {

using Answers = std::vector<std::string>;

class Dialogs : public WholeGameTest {
protected:
    static constexpr PageType kOtherDialog = PageType::WarTokenBuyPage;

    void SetUp() override
    {
        Play("until scene fightGame");
        Game::gameMgr->isGuide = true;
        RunSeconds(2);
    }

    void Ask()
    {
        const auto note = [this](const std::string& button) {
            return [=, this](bool isTapped) { answers.push_back(isTapped ? button : button + " untapped"); };
        };
        Global::ShowNormalPrompt("Sure?", note("confirm"), note("cancel"));
    }

    static Ref<Node> Mask() { return Game::uiMgr->uiRoot->Find("dialogMask"); }

    static bool IsMaskBehind(PageType dialog)
    {
        return Mask()->IsActiveItself() && Mask()->Get<Image>()->Alpha() == 1 &&
               Mask()->IndexInParent() + 1 == Game::uiMgr->uiRoot->Find(NameOf(dialog))->IndexInParent();
    }

    Answers answers;
};

TEST_F(Dialogs, StackOverTheMaskAndCloseInReverse)
{
    Game::uiMgr->ShowDialog(kOtherDialog);
    Ask();
    Play("tap 40,375\n expect dialogs 2\n wait 0.5");
    EXPECT_TRUE(IsMaskBehind(PageType::PromptPage));

    Play("tap 40,375\n wait 0.5\n expect hidden PromptPage");
    EXPECT_TRUE(IsMaskBehind(kOtherDialog));

    Play("tap 40,375\n wait 0.5\n expect dialogs 0");
    EXPECT_FALSE(Game::uiMgr->IsPageShow(kOtherDialog));
    EXPECT_FALSE(Mask()->IsActiveItself());
}

TEST_F(Dialogs, OneOpenedWhileTheMaskFadesOutKeepsIt)
{
    Game::uiMgr->ShowDialog(kOtherDialog);
    RunSeconds(0.5f);
    Game::uiMgr->Popup();
    RunFrames(2);
    Ask();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsMaskBehind(PageType::PromptPage));
}

TEST_F(Dialogs, ClosedAllAtOnceLeaveNoMaskOverTheMap)
{
    Game::uiMgr->ShowDialog(kOtherDialog);
    Ask();
    RunSeconds(0.5f);
    Game::uiMgr->HideAllPage();
    Play("wait 0.5\n expect dialogs 0\n expect hidden PromptPage\n expect hidden dialogMask");
}

TEST_F(Dialogs, APageShownAnewStaysThoughItsHidingIsAnimated)
{
    Game::uiMgr->ShowPage(kOtherDialog);
    RunSeconds(0.5f);
    Game::uiMgr->HidePage(kOtherDialog);
    Game::uiMgr->ShowPageAnew(kOtherDialog);
    RunSeconds(0.5f);
    EXPECT_TRUE(Game::uiMgr->IsPageShow(kOtherDialog));
}

TEST_F(Dialogs, APromptAnswersOnceHoweverItIsClosed)
{
    const std::pair<std::string, std::string> cases[] = {
        {"PromptPage/btn1", "cancel"},
        {"PromptPage/btn2", "confirm"},
        {"PromptPage/close", "cancel untapped"},
        {"40,375", "cancel untapped"},
    };
    for (const auto& [place, answer] : cases) {
        Ask();
        Play("wait 0.5\n tap " + place + "\n wait 0.5\n expect hidden PromptPage");
        EXPECT_EQ(std::exchange(answers, {}), Answers{answer}) << place;
    }
}

TEST_F(Dialogs, AnEqualTipWaitsASecondAndEndedOnesAreReused)
{
    for (const char* text : {"one", "one", "two"})
        Game::uiMgr->ShowTips(text);
    Play("wait 31 frames\n expect count text=one 1\n expect count text=two 1");
    Game::uiMgr->ShowTips("two");
    Play("wait 0.5\n expect count text=two 2\n wait 2\n expect count text=two 0");

    const int made = Game::uiMgr->uiRootUpper->ChildCount();
    Game::uiMgr->ShowTips("three");
    EXPECT_EQ(Game::uiMgr->uiRootUpper->ChildCount(), made);
}

using CloudsTest = WholeGameTest;

// A tap while the clouds close would open a dialog or start a fight on the side that is left, under the other. A new
// group's task on the map, which shows the map's page when closed, then opens as it should.
TEST_F(CloudsTest, TakeTheTouchesWhileTheyAreOut)
{
    Play(R"(save mayor
            until visible MainCityPage
            wait 1
            tap MainCityPage/fight
            wait 1 frames
            tap 72,526
            until visible StageTaskPage/ok
            expect dialogs 1
            tap StageTaskPage/close
            tap StageTaskPage/close
            until dialogs 0 within 3
            until touchable HomePage/camp within 2
            tap HomePage/city
            wait 1 frames
            tap 72,526
            until visible MainCityPage
            wait 1
            expect dialogs 0
            expect touchable MainCityPage/fight)");
}

using PrefetchTest = WholeGameTest;

// A sheet that nothing before the castle mode draws.
constexpr const char* kSheetNotShown = "Castle/Lands/volcano";

// While what was sent ahead for the game's first picture is on its way, the bar stops short of the end and the
// loading screen stays, however long that takes.
TEST_F(PrefetchTest, TheLoadingScreenStaysUntilWhatIsSentAheadIsAtHand)
{
    const HeldSheet held(kSheetNotShown);
    driver.drawsOneFrameIn = 1;
    Play("expect scene loading");
    Rendering::Prefetch({held.sprite});
    Play(R"(wait 5
            expect scene loading
            expect value Loading/fill > 0.94
            expect value Loading/fill < 0.96)");
    held.Release();
    Play("until scene fightGame within 3");
}

// Between the city and the map, the clouds stay closed until what they hide has its sheets at hand, however long
// that takes.
TEST_F(PrefetchTest, TheCloudsStayClosedUntilWhatIsSentAheadIsAtHand)
{
    driver.drawsOneFrameIn = 1;
    Play("save mayor\n until touchable MainCityPage/fight\n tap MainCityPage/fight");
    const HeldSheet held(kSheetNotShown);
    Rendering::Prefetch({held.sprite});
    Play("wait 5\n expect dialogs 0");
    EXPECT_TRUE(Game::uiMgr->AreCloudsOut());
    held.Release();
    Play("until visible StageTaskPage/ok within 5");
}

// A page that stays has the sheets of the dialogs that it opens sent ahead: here the unit's skills are gone from the
// folder before the camp opens their dialog.
TEST_F(PrefetchTest, ADialogOpenedFromAPageThatStaysHasItsSheetsAtHand)
{
    driver.drawsOneFrameIn = 1;
    Play("save veterans\n until touchable HomePage/camp\n tap HomePage/camp\n wait 1");
    const std::string shipped = Resources::Folder();
    const TempFolder without;
    LinkShippedFiles(without, [](const std::string& file) { return file.starts_with("Atlases/ui/skills."); });
    // However long the sheets sent ahead before them take: until nothing has been on its way for a second.
    int idleFrames = 0;
    ASSERT_TRUE(RunUntilAnswered([&] {
        idleFrames = Rendering::IsPrefetching() ? 0 : idleFrames + 1;
        return idleFrames > Time::TargetFrameRate();
    }));
    Resources::SetFolder(without.Path());
    EXPECT_NO_THROW(Play("tap offer[2]/info\n until visible SoldiersInfoPage/close\n wait 0.5"));
    Resources::SetFolder(shipped);
}

// The shop shows once the city's buttons have slid away. Its large sheets are decoded and loaded meanwhile, so that
// its first picture reads none of them: here they are gone from the folder once the shop has been tapped.
TEST_F(PrefetchTest, APageShownAfterTheButtonsSlideAwayHasItsLargeSheetsAtHand)
{
    const std::vector<std::string> large{"Atlases/ui/kit-cards.0.png", "Atlases/ui/shop.0.png"};
    const std::filesystem::path shipped = Resources::Folder();
    const TempFolder without;
    LinkShippedFiles(without, [&](const std::string& file) { return std::ranges::find(large, file) != large.end(); });
    driver.drawsOneFrameIn = 1;
    Play("save mayor\n until touchable MainCityPage/shop\n tap MainCityPage/shop");
    Resources::SetFolder(without.Path());
    EXPECT_NO_THROW(Play("until visible RechargePage\n wait 0.5"));
    Resources::SetFolder(shipped);
}

// The units of the map that the clouds hide, and the walls around its islands, are decoded while they close, and the
// clouds stay closed until they are, so that its first picture reads none of them: here their sheets are gone from the
// folder once the fight has been tapped.
class MapPrefetchTest : public WholeGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(MapPrefetchTest, TheMapBehindTheCloudsHasItsSheetsAtHand)
{
    const std::filesystem::path shipped = Resources::Folder();
    const TempFolder without;
    LinkShippedFiles(without, [](const std::string& file) { return file.starts_with(GetParam()); });
    driver.drawsOneFrameIn = 1;
    Play("save mayor\n until touchable MainCityPage/fight\n tap MainCityPage/fight");
    Resources::SetFolder(without.Path());
    EXPECT_NO_THROW(Play("until visible StageTaskPage/ok within 5\n wait 0.5"));
    Resources::SetFolder(shipped);
}

INSTANTIATE_TEST_SUITE_P(UnitsAndWalls, MapPrefetchTest, testing::Values("Atlases/units/", "Atlases/map/wall"));

} // namespace
