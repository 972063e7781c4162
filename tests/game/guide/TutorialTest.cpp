/*
 * Plays the tutorial guides in the running game, from the new player's first touches to the hints
 * on the home pages. Scripts given to Play set up a saved game, touch the screen and wait for what
 * should appear; the tests then read the game's managers directly. Fights are built in an Arena
 * and announced to the guide triggers, and small one-step guides stand in where a test is about
 * the mask, hand or bubble. Much of the state is global, so a test that needs another window shape
 * or language stops the driver and starts a new game.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/battle/Door.h"
#include "game/data/User.h"
#include "game/guide/BattleTriggers.h"
#include "game/guide/GuideMask.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTypeRegister.h"
#include "game/guide/StepCustom.h"
#include "game/guide/TapPrompt.h"
#include "game/home/HomePageGuide.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "game/ui/UIManager.h"
#include "play/Sight.h"
#include "support/Arena.h"
#include "support/WholeGameTest.h"

namespace {

using NewPlayerTest = WholeGameTest;

TEST_F(NewPlayerTest, RandomTouchesLeadThroughAtEveryWindowShape)
{
    for (const char* size : {"1000 750", "1750 750"}) {
        // A new data folder for each shape makes the guide start from nothing; with the first
        // round's progress it would already be done. The game is stopped before the folder goes
        // out of scope.
        const TempFolder fresh;
        driver.options.dataFolder = fresh.Path();
        Play(std::string("tutorial\n size ") + size + "\n until guide guide_new_player");
        // The rounds are bounded, so a guide that random touches cannot finish fails the check
        // below instead of hanging the test.
        for (int round = 0; round < 100 && GuideMgr::IsOnGuide(); ++round)
            Play("monkey 50");
        EXPECT_TRUE(GuideMgr::IsDone("guide_new_player")) << size;
        driver.Stop();
    }
}

TEST_F(NewPlayerTest, QuittingStartsOverUntilTheFirstIslandIsWonAndThenLeavesThePlayerFree)
{
    Play(R"(tutorial
            until visible speaker/figure
            monkey 20
            restart
            until visible speaker/figure)");
    // Small bursts end the loop within five touches of the win, so the restart comes right after
    // it and tests that the win alone is enough.
    for (int round = 0; round < 500 && Game::user->GetPassStageCount() == 0; ++round)
        Play("monkey 5");
    Play(R"(restart
            until page HomePage
            wait 2
            expect passedIslands 1
            expect guide none
            expect touchable HomePage/camp)");
}

// Past the new player's guide, with the others still to come.
class GuideTest : public WholeGameTest {
protected:
    // The set-up lines come before the save is loaded, so a window size or language is in force
    // from the start. Passing an empty set-up leaves out "tutorial", and guides are then refused.
    void Enter(const std::string& setUp = "tutorial")
    {
        Play(setUp + "\n save first-island-won\n until page HomePage\n wait 1");
    }

    // The step has no message, so what it brings is the mask with its hole and the hand.
    static void StartOn(GuideType type, MaskType hole)
    {
        const GuideStepData step{.id = "step", .type = type, .maskType = hole};
        GuideMgr::StartGuide("test", std::make_shared<GuideStepsCfg>(GuideStepsCfg{"test", {step}}));
    }

    // As the map begins a campaign fight.
    static void Attack(Arena& arena, float gateHp)
    {
        Game::uiMgr->HidePage(PageType::HomePage);
        arena.enemy->GetDoor(Dir::Left)->Init(gateHp, arena.enemy);
        WallDefenseTrigger::OnStartBattle(arena.home, arena.enemy);
        CallHelpTrigger::OnStartBattle(arena.home, arena.enemy);
        arena.Start(gateHp);
        Global::isMyHandSkillAutoRelease = false;
    }

    static Arena AgainstAHorn()
    {
        Arena arena;
        Arena::Muster(arena.home, Arena::kSoldiers[0], 3);
        Arena::Muster(arena.enemy, Arena::kHorn);
        return arena;
    }
};

// The same line-up is fought three times. The gate's guide comes first, the horn's in the second
// fight because the gate's is done by then, and the third fight runs without either. Each guide
// pauses the battle until it is tapped away.
TEST_F(GuideTest, TheGateAndTheHornEachHoldOneFightUntilTapped)
{
    Enter();
    // Each shows what it speaks of, wherever the map was left; the horn's lifts the island clear of its speaker.
    const Vec2 belowIsland{0, -1.2f};
    for (const char* guide : {"guide_gate", "guide_horn"}) {
        Arena arena = AgainstAHorn();
        // The map is first moved far off, so finding it at the right place afterwards proves that
        // the guide moved it.
        Game::sceneCameraControl->MoveToPosition(-100, 0, 0);
        RunFrames(2);
        Attack(arena, 500);
        Play("until visible overlay/tip within 3\n wait 2");
        const Vec2 shown = std::string(guide) == "guide_gate" ? arena.enemy->GetDoor(Dir::Left)->Position()
                                                              : arena.enemy->Position() + belowIsland;
        // The wanted place goes through CheckBounds, since the camera cannot go beyond the map's
        // limits.
        EXPECT_LT(Distance(Game::sceneCameraControl->node->Position(), Game::sceneCameraControl->CheckBounds(shown)),
                  0.01f)
            << guide;
        EXPECT_TRUE(Game::battleMgr->IsPaused()) << guide;
        // Only once the line has stood for a while does it say how to go on.
        EXPECT_FALSE(TapPrompt::IsShown()) << guide;
        // The prompt was absent two seconds after the line appeared and must be there three
        // seconds later.
        Play("wait 3\n expect visible goOnText");
        Play("tap 900,600\n wait 1\n expect hidden goOnText");
        EXPECT_TRUE(GuideMgr::IsDone(guide));
        EXPECT_FALSE(Game::battleMgr->IsPaused()) << guide;
    }
    Arena arena = AgainstAHorn();
    Attack(arena, 500);
    Play("wait 1\n expect guide none");
}

// However long the line has stood, a guide that is ended from outside takes the prompt along.
TEST_F(GuideTest, AGuideEndedFromOutsideTakesItsPrompt)
{
    Enter();
    Arena arena = AgainstAHorn();
    Attack(arena, 500);
    Play("until visible goOnText within 10\n wait 120\n expect visible goOnText");
    GuideMgr::EndGuide();
    Play("wait 1\n expect hidden goOnText");
}

// The horn would call up a guide here, but this game was entered without the tutorial. The trigger
// must then leave the battle running, as no tap would ever come to resume it.
TEST_F(GuideTest, ARefusedGuideDoesNotPauseTheFight)
{
    Enter("");
    Arena arena = AgainstAHorn();
    Attack(arena, 0);
    Play("wait 1\n expect hidden speaker");
    EXPECT_FALSE(Game::battleMgr->IsPaused());
}

// Fleeing ends the guide without marking it done, so the next fight offers it again. There the
// battle stands still until the pointed place is tapped; that one tap ends the guide, resumes the
// fight and puts the hero into his skill.
TEST_F(GuideTest, TheFightWaitsForTheFirstHerosSkillAlsoAfterOneThatWasFled)
{
    Enter();
    Game::user->AddNewHero(110);
    Arena skirmish;
    Arena::Muster(skirmish.home, 110);
    Arena::Muster(skirmish.enemy, Arena::kMonsters[0]);
    Attack(skirmish, 0);
    Play("until guide guide_hero_skill");
    Game::battleMgr->Flee();
    Play("wait 5\n expect guide none");
    EXPECT_FALSE(GuideMgr::IsDone("guide_hero_skill"));

    Arena arena;
    Arena::Muster(arena.home, 110);
    Arena::Muster(arena.home, Arena::kSoldiers[0], 6);
    Arena::Muster(arena.enemy, Arena::kMonsters[0], 12);
    Attack(arena, 0);
    Play("until visible overlay/hand");
    EXPECT_TRUE(Game::battleMgr->IsPaused());
    Play("tap pointed\n expect guide none");
    EXPECT_FALSE(Game::battleMgr->IsPaused());
    EXPECT_EQ(Game::battleMgr->GetHeroById(110)->State(), BattleUnitState::Skill);
}

TEST_F(GuideTest, AGuideThatIsCutShortShowsAndBlocksNothing)
{
    Enter();
    // With 0 frames the guide is ended before it had a frame to show itself, with 3 shortly after
    // it began.
    for (const int frames : {0, 3}) {
        StartOn(GuideType::HomeSoldiersButton, MaskType::Rect);
        RunFrames(frames);
        GuideMgr::EndGuide();
        // This plays the part of a late call for a step whose guide is gone; it must not bring the
        // overlay back.
        GuideMgr::ShowStep(GuideType::HomeSoldiersButton, 0);
        Play("wait 2\n expect hidden overlay");
    }
}

// The mask darkens and blocks the screen around the hole, while the camp button inside it stays
// touchable. If the page with the target is hidden, blocking would leave the player stuck, so
// touches pass until the target is back.
TEST_F(GuideTest, ARectangularHoleStaysDimmedAndGivesWayWhileItsTargetIsGone)
{
    Enter();
    StartOn(GuideType::HomeSoldiersButton, MaskType::Rect);
    Play("wait 3");
    const auto mask = GuideMgr::Instance()->node->GetInSubtree<GuideMask>();
    const Vec2 elsewhere{600, 400};
    EXPECT_GT(mask->Alpha(), 0.5f);
    EXPECT_TRUE(mask->CatchesTouch(elsewhere));

    Game::uiMgr->HidePage(PageType::HomePage);
    Play("wait 1");
    EXPECT_FALSE(mask->CatchesTouch(elsewhere));

    Game::uiMgr->ShowPage(PageType::HomePage);
    Play("until visible overlay/hand\n expect touchable HomePage/camp");
    EXPECT_TRUE(mask->CatchesTouch(elsewhere));
}

// Tips are placed for the design's shape. One beside a button at the window's edge keeps beside it in every shape, and
// one that would reach beyond the window is kept on it.
TEST_F(GuideTest, ATipKeepsBesideAnEdgeButtonAndOnTheScreenInEveryShape)
{
    // Starts a new game in the given shape and returns the bubble's rectangle by value. The caller
    // can still locate things in that game and has to stop the driver before the next call.
    const auto showTip = [this](const char* size, Vec2 msgPos) {
        Enter(std::string("tutorial\n size ") + size);
        const GuideStepData step{.id = "step",
                                 .type = GuideType::HomeSoldiersButton,
                                 .maskType = MaskType::Rect,
                                 .msgKey = "guide_camp",
                                 .msgArrowDir = Dir::Left,
                                 .msgPos = msgPos};
        GuideMgr::StartGuide("test", std::make_shared<GuideStepsCfg>(GuideStepsCfg{"test", {step}}));
        Play("wait 2");
        return Sight::ScreenRect(*Sight::Find("overlay/bubble").at(0));
    };
    const Vec2 besideCamp{-504, -288};
    const Vec2 beyondTheRight{600, 0};
    std::optional<Vec2> designOffset;
    for (const char* size : {"1334 750", "1000 750", "1750 750"}) {
        const Vec2 tip = showTip(size, besideCamp).Center();
        const Vec2 offset = tip - driver.Locate("HomePage/camp");
        // The first size fills this in and the others are held against it, to within one pixel.
        designOffset = designOffset.value_or(offset);
        EXPECT_NEAR(offset.x, designOffset->x, 1) << size;
        EXPECT_NEAR(offset.y, designOffset->y, 1) << size;
        driver.Stop();

        const Rect kept = showTip(size, beyondTheRight);
        EXPECT_LE(kept.Max().x, Screen::Width()) << size;
        // The lower limit makes sure the tip was moved back no further than needed: its right edge
        // stays within 64 pixels of the window's.
        EXPECT_GT(kept.Max().x, Screen::Width() - 64) << size;
        driver.Stop();
    }
}

// A bubble is as wide as its words, up to a line that long words wrap at, and its arrow points at the target.
TEST_F(GuideTest, ABubbleFitsItsWordsAndItsArrowPointsAtTheTarget)
{
    constexpr float kWidest = 464;
    // Shows one message in a game of its own, checks that the words fit inside the bubble and
    // hands back the bubble's size for comparison. The driver is stopped here, so the rectangles
    // must be taken first.
    const auto show = [this](const std::string& language, const char* key) {
        Enter("language " + language + "\n tutorial");
        const GuideStepData step{.id = "step",
                                 .type = GuideType::HomeSoldiersButton,
                                 .maskType = MaskType::Rect,
                                 .msgKey = key,
                                 .msgPos = {-595, -224}};
        GuideMgr::StartGuide("test", std::make_shared<GuideStepsCfg>(GuideStepsCfg{"test", {step}}));
        Play("wait 2");
        const Ref<Node> words = Sight::Find("overlay/words").at(0);
        EXPECT_FALSE(words->Get<Text>()->Overflows()) << key;
        const Rect bubble = Sight::ScreenRect(*Sight::Find("overlay/bubble").at(0));
        const Rect inside = Sight::ScreenRect(*words);
        EXPECT_TRUE(bubble.Contains(inside.min) && bubble.Contains(inside.Max())) << key;
        const Rect tail = Sight::ScreenRect(*Sight::Find("overlay/tail").at(0));
        EXPECT_NEAR(tail.Center().x, driver.Locate("HomePage/camp").x, 1) << key;
        // The arrow straddles the bubble's lower edge: part of it hangs below, and part reaches
        // inside so that no gap opens between them.
        EXPECT_LT(tail.min.y, bubble.min.y) << key;
        EXPECT_GT(tail.Max().y, bubble.min.y) << key;
        driver.Stop();
        return bubble;
    };
    for (const std::string language : {"en", "cn"}) {
        const Rect few = show(language, "guide_keep");
        const Rect many = show(language, "guide_hello");
        EXPECT_LT(few.size.x, kWidest / 2) << language;
        // The long message takes the full width exactly and grows in height instead; the short one
        // stays below half, 232.
        EXPECT_EQ(many.size.x, kWidest) << language;
        EXPECT_GT(many.size.y, few.size.y) << language;
    }
}

// Its list brings it into view as far as it can, and the step waits for no more; nor for a list that does not hold it.
TEST_F(GuideTest, ATargetThatNoListCanShowWholeIsPointedAtAsFarAsItIsShown)
{
    Enter();
    // The view is 200 high and the rows 1000, so the list can scroll by up to 800. The long
    // picture begins 600 down and is 300 high: even with its top at the view's top, a third stays
    // cut off. The header belongs to the list but lies outside the view and the rows, so scrolling
    // cannot move it.
    const Ref<Node> page = Prefab::Parse(R"(<node><Canvas/>
        <node name="list" size="300 260"><ScrollRect content="@rows" viewport="@view" horizontal="false"/>
          <node id="view" anchor="bottom" pivot="bottom" size="300 200"><RectMask/>
            <node id="rows" anchor="top" pivot="top" size="300 1000">
              <image name="long" anchor="top" pivot="top" pos="0 -600" size="200 300">
                <GuideTypeRegister type="SolidersSave"/>
              </image>
            </node>
          </node>
          <image name="header" anchor="top" pivot="top" size="300 60"><GuideTypeRegister type="SolidersLoad"/></image>
        </node></node>)")
                               .Make();
    for (const GuideType type : {GuideType::SolidersSave, GuideType::SolidersLoad}) {
        StartOn(type, MaskType::Rect);
        Play("until visible overlay/hand within 3");
        // The first target scrolls the rows to 600; the second, the header, must leave them there.
        EXPECT_EQ(page->Find("list/view/rows")->AnchoredPosition().y, 600) << NameOf(type);
        GuideMgr::EndStep(type, 0);
        Play("wait 1");
    }
}

// The target is registered under its type together with the id its cell reports. When a reused
// cell changes from 10 to 11, the next frame must move the entry, or a guide for the old id would
// point at the wrong cell.
TEST_F(GuideTest, ARefilledCellIsFoundUnderItsNewIdOnly)
{
    struct Cell : StepCustom {
        int GetSubId() override { return id; }
        bool IsStepCanEnd(const GuideStepData&) override { return false; }
        int id = 10;
    };
    Enter();
    const Ref<Node> node = Node::Create("cell");
    const Ref<Cell> cell = node->Add<Cell>();
    const auto target = node->Add<GuideTypeRegister>();
    target->isSingle = false;
    target->type = GuideType::BuildSoliderButton;
    // A frame has to pass here so that the target is registered with id 10 before the id changes.
    RunFrames();
    cell->id = 11;
    RunFrames();
    EXPECT_FALSE(GuideTypeRegister::GetTypeRegister(target->type, 10));
    EXPECT_EQ(GuideTypeRegister::GetTypeRegister(target->type, 11), target);
}

// A player with a fallen hero, medals to spend and a saved formation.
class HomeGuideTest : public WholeGameTest {
protected:
    // A restart reads the stored game again, so a guide that comes back, or stays away, does so
    // because of what was saved.
    void RestartOnTheMap()
    {
        Play("restart\n until scene fightGame\n wait 2");
        Game::uiMgr->GotoFight();
        Play("until visible HomePage");
    }
};

// One guide comes with each start: reviving the hero, then levelling up, then loading the
// formation, and on the fourth start none. The script taps wherever the hand points instead of
// naming buttons, so a hand on the wrong target makes the goal checks fail.
TEST_F(HomeGuideTest, EachGuideLeadsToItsGoalOnce)
{
    Play("tutorial\n save seasoned");
    RestartOnTheMap();
    Play(R"(until guide guide_revive
            tap pointed
            tap pointed
            until dialogs 0)");
    EXPECT_TRUE(Game::user->IsHeroAlive(110));

    RestartOnTheMap();
    Play(R"(until guide guide_level_up
            tap pointed
            tap pointed
            tap pointed
            tap pointed
            expect unitLevel:10 2)");

    RestartOnTheMap();
    Play(R"(until guide guide_load
            tap pointed
            tap pointed
            expect soldiers:11 12
            tap pointed
            until dialogs 0)");

    RestartOnTheMap();
    Play("wait 1\n expect guide none");
}

TEST_F(HomeGuideTest, ALargerCampLeadsToTheNewSoldier)
{
    Play("tutorial\n save third-stage\n until scene fightGame\n wait 2");
    Game::user->GetBuildingData(BuildingType::MainBuilding).level = 2;
    Game::user->AddNewSoldiersOrHero(12);
    Game::user->SetIndexPos(0);
    // The changes made directly to the user must be stored before the restart, which would
    // otherwise bring back the old camp.
    Game::user->Save();
    RestartOnTheMap();
    // Holding the button recruits repeatedly, and how many come in three seconds is a matter of
    // timing, hence a lower bound and not an exact number.
    Play(R"(until guide guide_recruit
            tap pointed
            hold pointed 3
            expect soldiers:12 >= 4
            expect guide none)");
}

// A touch beside the button merely sends the hand away for a while. Once the free revive is used
// and the dialog has closed, it must stay away.
TEST_F(HomeGuideTest, TheHandReturnsToAFreeReviveAfterEachTouch)
{
    Play("save seasoned\n until scene fightGame\n wait 2");
    Game::user->HeroDie(110);
    Play("skip 1d");
    // The flag is set before the dialog is shown, as is the camp's in the next test.
    HomePageGuide::canShowHeroHand = true;
    Game::uiMgr->ShowDialog(PageType::HeroRevivePage);
    Play(R"(until visible hintHand
            tap HeroRevivePage/story
            expect hidden hintHand
            until visible hintHand
            tap HeroRevivePage/free
            until dialogs 0
            wait 1
            expect hidden hintHand)");
}

// The hand stays hidden while the counter is being explained and appears after the tap that ends
// the guide. It goes at a touch and returns later, and three recruits in a row are tapped without
// waiting for it, which shows that it does not hold up the player. With 8 soldiers reached it
// moves from the left part of the page to beyond x 450, and closing the camp takes it along.
TEST_F(HomeGuideTest, TheCampExplainsItsCounterAndThenAdvisesWithAHandThatBlocksNothing)
{
    Play("tutorial\n save seasoned\n until scene fightGame\n wait 2");
    Game::user->GetBuildingData(BuildingType::MainBuilding).level = 2;
    HomePageGuide::canShowHand = true;
    Game::uiMgr->ShowDialog(PageType::SoldiersCampPage);
    Play(R"(until guide guide_population_tip
            wait 2.5
            expect hidden hintHand
            tap 900,100
            until visible hintHand
            expect x hintHand < 450
            tap offer[1]/recruit
            expect hidden hintHand
            until visible hintHand
            tap offer[1]/recruit
            tap offer[1]/recruit
            tap offer[1]/recruit
            until visible hintHand
            tap offer[1]/recruit
            expect soldiers:10 8
            until visible hintHand
            expect x hintHand > 450
            tap SoldiersCampPage/close
            wait 2
            expect hidden hintHand)");
}

} // namespace
