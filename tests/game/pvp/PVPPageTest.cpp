#include "game/pvp/PVPPage.h"

#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Gpu.h"
#include "engine/ui/Image.h"
#include "game/army/RewardItem.h"
#include "game/army/pages/ResultPage.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/pvp/PvPMgr.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/Global.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "support/ShippedFiles.h"
#include "support/TempFolder.h"
#include "support/WholeGameTest.h"

#include <algorithm>
#include <set>

namespace {

class PVPPageTest : public WholeGameTest {
protected:
    void SetUp() override { Play("save contender\n until scene fightGame\n wait 3"); }

    void OpenLadder() { Play("open PVPPage"); }

    static void EarnCrowns(int count)
    {
        for (int i = 0; i < count; ++i)
            Game::userPvpData->Win(0);
    }
};

// A tap that had set off for the ladder can land it while the castle mode hides the city's canvas, and a page is
// first shown before its node has been active.
TEST_F(PVPPageTest, ItsFirstShowMayComeWhileTheCityIsPutAway)
{
    Game::gameMgr->ShowOcupyBattle();
    Game::uiMgr->ShowPage(PageType::PVPPage);
    Play("wait 1");
    Game::gameMgr->ShowNormalGame();
    Play("until visible PVPPage/close\n tap PVPPage/close\n until visible MainCityPage");
}

TEST_F(PVPPageTest, APullPastTheEndBringsTheSecondFiftyUntilTheNextShow)
{
    OpenLadder();
    const auto list = Game::uiMgr->uiRoot->Find("PVPPage/body/board/ladder")->Get<RecyclingScrollView>();
    list->TweenNormalizedPos(0, 0.1f);
    Play("wait 0.5\n drag 860,250 860,600\n wait 2");
    EXPECT_EQ(list->DataNum(), 100);
    Play("expect visible ladder/text=51\n tap PVPPage/close\n wait 1");
    OpenLadder();
    EXPECT_EQ(list->DataNum(), 50);
}

TEST_F(PVPPageTest, AChallengeNeedsATryAndMidnightBringsNewOnes)
{
    EarnCrowns(UserPvpData::kChallengesPerDay);
    Play("skip 719m");
    OpenLadder();
    Play(R"(tap challenge
            tap fight
            expect visible "text=No challenges left today."
            expect text PVPChallengePage/count contains ": 0/20"
            until text PVPChallengePage/count contains 20/20 within 60)");

    EarnCrowns(1);
    Play("tap PVPChallengePage/close\n skip 1d\n tap challenge\n expect challenges 20");
}

TEST_F(PVPPageTest, ALoneSoldierLosesOnAnArenaThatOwesNothingToTheCampaign)
{
    Game::user->BattleSoldierInfo().Clear();
    Game::user->BattleSoldierInfo().GetOrAdd(10) = 1;
    Game::user->AddStageBridgeInfo(0, "2222");
    Game::user->AddStageBridgeInfo(1, "2222");
    StageCfgMgr::Instance().Dict().GetOrAdd(1).doorsHp = "500-500-500-500";
    OpenLadder();
    Play("tap challenge\n tap fight\n wait 0.5");

    const Ref<Platform> own = Game::islandMgr->GetPlatformByRowCol(0, 0);
    EXPECT_TRUE(own->node->IsActiveInTree());
    EXPECT_TRUE(own->IsBridgeShow(Dir::Right));
    EXPECT_EQ(own->data.rightDoorHp, 0);

    Play(R"(until touchable ResultPage/collect within 120
            tap ResultPage/collect
            until visible PVPPage
            expect trophies <= 995
            expect trophies >= 991
            expect crowns 0
            expect challenges 19
            tap PVPPage/close)");
    EXPECT_EQ(Global::GameStatus, GAMESTATUS::FREE);
    EXPECT_FALSE(Global::isInstantEmbattle || Global::isMyHandSkillAutoRelease || Global::isOtherHandSkillAutoRelease);
    EXPECT_TRUE(!Game::islandMgr->playerPlatform || Game::islandMgr->IsShowingPlayersGroup());
}

// A fight on the ladder is fought by a copy of the army, heroes and all; the figure beside it counts the soldiers
// against the limit, as the top bar does.
TEST_F(PVPPageTest, TheArmyOnTheLadderIsTheCampsBeforeAndAfterALostFight)
{
    SerializationDict<int, int>& army = Game::user->BattleSoldierInfo();
    army.Clear();
    army.GetOrAdd(10) = 19;
    army.GetOrAdd(110) = 1;
    OpenLadder();
    Play(R"(expect text self/army/text 19/45
            tap challenge
            tap PVPChallengePage/rival[1]/fight
            until touchable ResultPage/collect within 120
            expect visible "text=Defeat"
            tap ResultPage/collect
            until touchable challenge
            expect text self/army/text 19/45
            expect army 19
            expect soldiers:110 1
            tap PVPPage/close
            until touchable MainCityPage/fight within 2
            expect text TopBarPage/army/text 19/45)");
}

// The challenge dialog has the arena's looks decoded while a rival is chosen: every sheet of the islands' styles that
// the arena is drawn from is among them.
TEST_F(PVPPageTest, TheArenaIsDrawnFromTheSheetsDecodedBeforeTheFight)
{
    const std::string kStyles = ResMgr::platformRootUrl + std::string("style");
    std::set<std::string> decoded;
    for (const Sprite& look : PvPMgr::ArenaGrounds())
        decoded.insert(look.Source()->record.atlas);
    OpenLadder();
    Play("tap challenge\n tap fight\n wait 0.5");

    std::set<std::string> drawn;
    for (const int col : {0, 1}) {
        const Ref<Platform> island = Game::islandMgr->GetPlatformByRowCol(0, col);
        for (const Ref<SpriteRenderer>& renderer : island->node->GetAllInSubtree<SpriteRenderer>()) {
            const Sprite& sprite = renderer->GetSprite();
            if (renderer->node->IsActiveInTree() && sprite && sprite.Path().starts_with(kStyles))
                drawn.insert(sprite.Source()->record.atlas);
        }
    }
    EXPECT_FALSE(drawn.empty());
    for (const std::string& sheet : drawn)
        EXPECT_TRUE(decoded.contains(sheet)) << sheet;
}

// The icons of the rewards are decoded while the winners celebrate: the result page shows each from among them.
TEST_F(PVPPageTest, TheResultShowsItsRewardsWithIconsDecodedBeforeIt)
{
    std::set<std::string> decoded;
    for (const Sprite& icon : ResultPage::RewardIcons())
        decoded.insert(icon.Path());
    OpenLadder();
    Play("tap challenge\n tap fight\n until touchable ResultPage/collect within 120");

    const auto rewards = Game::uiMgr->uiRoot->Find("ResultPage")->GetAllInSubtree<RewardItem>();
    int shown = 0;
    for (const Ref<RewardItem>& reward : rewards) {
        if (!reward->node->IsActiveInTree())
            continue;
        ++shown;
        const auto images = reward->node->GetAllInSubtree<Image>();
        EXPECT_TRUE(std::ranges::any_of(images, [&](const Ref<Image>& image) {
            return image->node->IsActiveInTree() && decoded.contains(image->GetSprite().Path());
        })) << reward->RewardType();
    }
    EXPECT_GT(shown, 0);
}

// Drawn frame by frame from the start, as a player sees it, so that the textures hold what they would in play.
class DrawnPVPTest : public WholeGameTest {
protected:
    void SetUp() override
    {
        driver.drawsOneFrameIn = 1;
        driver.SetWindowSize(Screen::kDesignSize);
        Play("save contender\n until touchable MainCityPage/pvp\n tap MainCityPage/pvp\n until touchable challenge");
    }

    // Whether each is drawn without reading its sheet.
    static void ExpectLoaded(const std::vector<Sprite>& sprites)
    {
        const std::string shipped = Resources::Folder();
        const TempFolder empty;
        Resources::SetFolder(empty.Path());
        for (const Sprite& sprite : sprites)
            EXPECT_NO_THROW(GlWindow::Current().GetGpu().pages.Locate(sprite)) << sprite.Path();
        Resources::SetFolder(shipped);
    }
};

// Among them the grounds that the city's loading had brought in and that have not been drawn since.
TEST_F(DrawnPVPTest, TheArenaIsLoadedWhileARivalIsChosen)
{
    Play("tap challenge\n wait 1");
    ExpectLoaded(PvPMgr::ArenaGrounds());
}

TEST_F(DrawnPVPTest, TheRewardIconsAreLoadedWhileTheWinnersCelebrate)
{
    Play("tap challenge\n tap fight");
    ASSERT_TRUE(driver.RunUntil([] { return Global::GameStatus == GAMESTATUS::FIGHTING; }, 5));
    ASSERT_TRUE(driver.RunUntil([] { return Global::GameStatus != GAMESTATUS::FIGHTING; }, 120));
    RunFrames(10);
    ASSERT_FALSE(Game::uiMgr->uiRoot->Find("ResultPage") && Game::uiMgr->uiRoot->Find("ResultPage")->IsActiveInTree());
    ExpectLoaded(ResultPage::RewardIcons());
}

using LadderOpening = WholeGameTest;

// The ladder shows once the city's buttons have slid away. The faces of its rows, which its code sets, are decoded and
// loaded meanwhile, so that its first picture reads none of them: here they are gone from the folder once the ladder
// has been tapped.
TEST_F(LadderOpening, HasTheFacesOfItsRowsAtHand)
{
    driver.drawsOneFrameIn = 1;
    driver.SetWindowSize(Screen::kDesignSize);
    Play("save contender\n until touchable MainCityPage/pvp\n tap MainCityPage/pvp");
    const std::string shipped = Resources::Folder();
    const TempFolder without;
    LinkShippedFiles(without, [](const std::string& file) {
        return file.starts_with("Atlases/ui/avatars.") || file.starts_with("Atlases/ui/rivals.");
    });
    Resources::SetFolder(without.Path());
    EXPECT_NO_THROW(Play("until visible PVPPage\n wait 0.5"));
    Resources::SetFolder(shipped);
}

TEST_F(PVPPageTest, AChallengeThatIsQuitCostsNothing)
{
    OpenLadder();
    Play(R"(tap challenge
            tap fight
            wait 6
            restart
            until touchable MainCityPage/pvp
            expect army 120
            expect challenges 20
            expect trophies 1000)");
}

TEST_F(PVPPageTest, OnlyFinishedLevelsPayAndEachOnce)
{
    // The first two levels take two crowns each.
    EarnCrowns(3);
    OpenLadder();
    Play("tap claim\n tap step[2]/free/reward\n expect visible \"text=Not yet earned.\"\n tap step[1]/pass/reward");
    EXPECT_EQ(Game::userPvpData->GetRewardShowLevel(), 1);
    EXPECT_FALSE(Game::userPvpData->IsGetWarTokenRewarded(2, UserPvpData::kFreeTrack));
    Play(R"(expect gold 1000
            expect value step[2]/fromLast/fill 0.5
            tap step[1]/free/reward
            expect visible "text=Claimed!"
            tap step[1]/free/reward
            expect gold 1400
            tap WarTokenPage/close
            wait 0.5
            expect text PVPPage/crowns 1/2
            expect hidden claim)");
}

TEST_F(PVPPageTest, AFinishedTrackShowsAFullBar)
{
    for (const int level : TokenRewardCfgMgr::Instance().Dict().Keys())
        Game::userPvpData->GetWarTokenReward(level, UserPvpData::kFreeTrack);
    OpenLadder();
    Play("expect value progress/fill 1\n expect text progress/level 30\n expect hidden claim");
}

TEST_F(PVPPageTest, ThePaidPassIsGrantedThoughItsDialogHasClosed)
{
    OpenLadder();
    Play("tap PVPPage/pass\n tap buyPass\n tap WarTokenBuyPage/buy");
    Game::uiMgr->Popup();
    Play("tap PurchaseSheet/buy\n wait 1\n expect diamond 520\n expect visible WarTokenPage\n expect hidden lock");
    EXPECT_TRUE(Game::userPvpData->IsBuyToken());
}

TEST_F(PVPPageTest, TheSceneryStaysUnderTheTrackThereAndBack)
{
    OpenLadder();
    Play("tap PVPPage/pass\n wait 0.5");
    const Ref<Node> track = Game::uiMgr->uiRoot->Find("WarTokenPage/dialog/track");
    for (const float position : {0.3f, 1.0f, 0.5f, 0.0f}) {
        track->Get<RecyclingScrollView>()->TweenNormalizedPos(position, 0.1f);
        RunSeconds(0.3f);
        const Ref<Node> tiles = track->Find("scenery");
        const float width = tiles->Child(0)->Size().x;
        EXPECT_NEAR(tiles->Child(1)->Position().x, track->Position().x, width) << position;
        EXPECT_NEAR(tiles->Child(0)->Position().x, tiles->Child(1)->Position().x - width, 0.1f);
        EXPECT_NEAR(tiles->Child(2)->Position().x, tiles->Child(1)->Position().x + width, 0.1f);
    }
}

} // namespace
