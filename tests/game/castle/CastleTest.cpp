/*
 * Plays the castle mode through scripted taps and drags as well as direct changes to castles,
 * tanks and the clock. Most tests start a level, set counts or owners by castle name, let time
 * pass and read the counts, owners or visible dialogs. Tanks, bullets and arrows are found among
 * the live objects under the manager's node. The last tests hold back or remove image sheets, to
 * check that a level or the mode itself opens only with its sheets at hand.
 */
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "game/castle/AIController.h"
#include "game/castle/Arrow.h"
#include "game/castle/BulletMgr.h"
#include "game/castle/CastleModeTest.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/castle/Tank.h"
#include "game/castle/TankMgr.h"
#include "game/data/CryptoPrefs.h"
#include "game/data/User.h"
#include "game/fx/FrameAnimator.h"
#include "game/ui/UIManager.h"
#include "support/ShippedFiles.h"

#include <algorithm>

namespace {

using namespace castle;

class CastleMode : public CastleModeTest {
protected:
    // They arrive within a second.
    void Assault(const char* name, OwnState side, int tanks)
    {
        // The route is a single unit long and ends at the castle, which keeps the trip short.
        const Vec2 gate = At(name)->node->Position();
        TankMgr::Instance->AddTanks({gate - Vec2{1, 0}, gate}, side, At(name), tanks, TankType::Type1);
        // Waits for the tanks of both sides, so tanks that a test has sent elsewhere must arrive
        // as well before this returns.
        while (TankMgr::Instance->GetMyTankCount() + TankMgr::Instance->GetEnermyTankCount() > 0)
            RunFrames();
    }

    void StartUnguided(int level)
    {
        // The star has to be on record before the level starts; a level already passed opens
        // without its lesson.
        OccupyDataMgr::SaveLevelStar(CfgIdOf(1, level), 1);
        Start(level);
    }

    // As the services were told of them.
    int LevelStarts() const
    {
        // A file that is not there yet reads as empty and counts as no starts.
        const std::vector<std::string> lines = Split(Files::Read(folder / "events.jsonl").value_or(""), '\n');
        return static_cast<int>(std::ranges::count_if(
            lines, [](const std::string& line) { return line.find("occupy_level_start") != std::string::npos; }));
    }

    // Objects out of use stay under the manager's node, so a plain search would find them too;
    // only the live ones are kept.
    template <class T>
    static std::vector<Ref<T>> Active()
    {
        std::vector<Ref<T>> all = GameMgr::Instance->node->GetAllInSubtree<T>();
        std::erase_if(all, [](const Ref<T>& one) { return !one->IsLive(); });
        return all;
    }
};

TEST_F(CastleMode, TheRecordUnlocksInOrderKeepsTheBestAndSurvivesARestart)
{
    EXPECT_TRUE(OccupyDataMgr::SaveLevelStar(101, 2));
    EXPECT_FALSE(OccupyDataMgr::SaveLevelStar(101, 1));
    EXPECT_TRUE(OccupyDataMgr::SaveLevelStar(101, 3));
    // No stars still count as a pass: the level enters the record with 0 and the next one, 103, is
    // unlocked.
    EXPECT_TRUE(OccupyDataMgr::SaveLevelStar(102, 0));
    OccupyDataMgr::CollectReward(101);
    EXPECT_EQ(CryptoPrefs::GetString("occupySaveKey", ""),
              R"({"unlockedMaxLv":103,"passLevelStarInfo":{"keys":[101,102],"values":[3,0]},"rewardColledIds":[101]})");

    Restart();
    Enter();
    EXPECT_EQ(OccupyDataMgr::GetChapterStarCount(1), 3);
    // A chapter number this large must give 0 rather than overflow into the ids of real levels.
    EXPECT_EQ(OccupyDataMgr::GetChapterStarCount(std::numeric_limits<int>::max()), 0);
    EXPECT_FALSE(OccupyDataMgr::IsLevelUnlocked(104));
    EXPECT_TRUE(OccupyDataMgr::IsRewardCollected(101));
}

TEST_F(CastleMode, StarConditionsReadAndJudge)
{
    Start(3);
    // About 60 seconds now count as played, so a limit of 60 is missed and one of 61 is kept. With
    // one loss on record, "4-1" holds and "4-0" does not.
    Running().leftTime -= 60;
    Running().beOccupiedCount = 1;
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1-60", "Complete mission in 60 s", false},
        {"1-61", "Complete mission in 61 s", true},
        {"2", "Capture all castles", false},
        {"3-1", "Obtain 1 castles of the 2 level and above", true},
        {"3-2-5", "Obtain 2 5-level castles", false},
        {"4-1", "Your barracks can be occupied by the enemy no more than 1 times", true},
        {"4-0", "Your barracks can be occupied by the enemy no more than 0 times", false},
        {"9", "", false},
    };
    for (const auto& [text, description, isMet] : cases) {
        EXPECT_EQ(LevelStar(text).GetDescription(), description);
        EXPECT_EQ(LevelStar(text).IsComplete(Running()), isMet) << text;
    }
}

// Needs no running game, as it only parses. A number too large for an int is refused like a
// letter. A full text needs three valid conditions; a fourth part is left unread, so the last text
// still gives three.
TEST(LevelStarText, OfAnotherFormIsRefused)
{
    for (const char* text : {"", "-5", "x", "1-", "3-2-x", "3-99999999999"})
        EXPECT_THROW(LevelStar{text}, Error) << text;
    for (const char* text : {"", "2;1-90", "2;;4-0", "2;-910;4-0"})
        EXPECT_THROW(LevelStar::FromCfg(text), Error) << text;
    EXPECT_EQ(LevelStar::FromCfg("2;1-90;4-0;ignored").size(), 3u);
}

TEST_F(CastleMode, ACastleFallsOnlyBelowZeroAndANeutralOneTakesTwoTanksAUnit)
{
    StartUnguided(1);
    At("camp")->SetCount(2);
    // Two units at two tanks each are gone after four tanks. The fifth is only half of the next
    // unit, so the camp stays neutral until the player's single tank completes it and takes the
    // camp.
    Assault("camp", OwnState::Enermy, 5);
    EXPECT_EQ(At("camp")->ownState, OwnState::None);
    Assault("camp", OwnState::Our, 1);
    EXPECT_EQ(At("camp")->ownState, OwnState::Our);

    At("camp")->SetLevel(2);
    At("camp")->SetCount(13);
    // The upgrade is paid from the 13 units, and what is left withstands three tanks but not a
    // fourth.
    At("camp")->Upgrade();
    Assault("camp", OwnState::Enermy, 3);
    EXPECT_EQ(At("camp")->ownState, OwnState::Our);
    Assault("camp", OwnState::Enermy, 1);
    // Time for an upgrade that outlived the capture to come through; the level must still be 1.
    RunSeconds(5);
    EXPECT_EQ(At("camp")->ownState, OwnState::Enermy);
    EXPECT_EQ(At("camp")->Count(), 1);
    EXPECT_EQ(At("camp")->Level(), 1);
    // Only the loss by the player counts, not the camp's earlier change from neutral.
    EXPECT_EQ(Running().beOccupiedCount, 1);
}

TEST_F(CastleMode, UnitsSettleAtTheCapacityAndADoubleTapUpgrades)
{
    StartUnguided(2);
    // Above the capacity of 10, so the surplus has to drain away rather than stay.
    At("home")->SetCount(13);
    RunSeconds(6);
    EXPECT_EQ(At("home")->Count(), 10);

    // Taps 0.8 s apart are two single taps. The next one follows the second closely enough to make
    // a pair, and the upgrade costs 5 of the 10 units.
    Play("tap home\n wait 0.8\n tap home");
    EXPECT_EQ(At("home")->Count(), 10);
    Play("tap home");
    EXPECT_EQ(At("home")->Count(), 5);
    // Five seconds of pause would be more than the upgrade needs, yet the level stays at 1: the
    // upgrade stands still meanwhile and finishes in the 3.2 s of play after it.
    Play("tap pause\n wait 5\n tap PauseDialog/play");
    EXPECT_EQ(At("home")->Level(), 1);
    RunSeconds(3.2f);
    EXPECT_EQ(At("home")->Level(), 2);
}

TEST_F(CastleMode, RoutesPassOnlyOwnCastlesAndUseTheGates)
{
    StartUnguided(1);
    const auto route = [] { return PathMgr::Instance->GetPath(At("home")->pathPoint, At("foe")->pathPoint); };
    // The only way to the foe leads through the camp, which is still neutral.
    EXPECT_FALSE(route());
    At("camp")->UpdateOwnState(OwnState::Our);
    EXPECT_EQ(route(), (Route{{276, -104}, {-78, 11}, {-104, 27}, {121, 191}}));

    // The ends move the full 20 to the left of the direction of travel. The corner moves by half
    // the sum of its two sides' shifts: (0, 20) and (-20, 0) make (-10, 10), which turns (100, 0)
    // into (90, 10).
    const Route lane = TankMgr::Lane({{0, 0}, {100, 0}, {100, 100}}, 20);
    const Route wanted{{0, 20}, {90, 10}, {80, 100}};
    for (std::size_t i = 0; i < wanted.size(); ++i)
        EXPECT_LT(Distance(lane.at(i), wanted[i]), 0.01f) << i;
}

TEST_F(CastleMode, ACastleIsNotItsOwnNeighbour)
{
    Start(4);
    // The comparison covers order and length, so an entry for the castle itself or a double one
    // would fail.
    EXPECT_EQ(At("upper")->connectedCastles, (std::vector{At("lower"), At("gate")}));
}

TEST_F(CastleMode, ASweepSendsHalfOfEachCastleButNotOfOneThatWasLostMeanwhile)
{
    Start(4);
    At("upper")->SetCount(7);
    At("lower")->SetCount(10);
    Play("drag upper lower gate in 0.3");
    // Halves are rounded down: 7 units send 3 and 10 send 5.
    EXPECT_EQ(TankMgr::Instance->GetMyTankCount(), 3 + 5);

    Start(4);
    At("lower")->SetCount(10);
    Play("down upper\n wait 2 frames");
    // The finger has not moved yet, so the arrow exists but has nothing to draw.
    EXPECT_TRUE(Active<Arrow>().at(0)->node->GetInSubtree<MeshRenderer>()->mesh.vertices.empty());
    Play("move lower gate");
    // Lost between the sweep and the release: its units must leave neither for the player nor for
    // the new owner, which the two counts check.
    At("upper")->UpdateOwnState(OwnState::Enermy);
    Play("up");
    EXPECT_EQ(TankMgr::Instance->GetMyTankCount(), 5);
    EXPECT_EQ(TankMgr::Instance->GetEnermyTankCount(), 0);
}

TEST_F(CastleMode, ATowerThinsOutOnlyTheOtherSide)
{
    for (const OwnState holder : {OwnState::Our, OwnState::Enermy}) {
        Start(5);
        At("tower")->UpdateOwnState(holder);
        // The road is 1000 units long, so in 4 seconds no tank arrives, and whatever is missing
        // was shot by the tower.
        TankMgr::Instance->AddTanks({{-400, -60}, {600, -60}}, OwnState::Our, At("home"), 6, TankType::Type1);
        RunSeconds(4);
        EXPECT_EQ(TankMgr::Instance->GetMyTankCount(), holder == OwnState::Our ? 6 : 4);
    }
}

TEST_F(CastleMode, ABulletSparesATankThatWasLaunchedAgain)
{
    StartUnguided(2);
    // Gives the one live tank. It has to be removed before the next launch, or the first one found
    // could be the older.
    const auto launch = [] {
        TankMgr::Instance->AddTank(std::make_shared<Route>(Route{{0, 0}, {400, 0}}), OwnState::Our, At("foe"), 1,
                                   TankType::Type1);
        return Active<Tank>().at(0);
    };
    const Ref<Tank> tank = launch();
    BulletMgr::Instance->AddBullet({20, 0}, tank);
    TankMgr::Instance->RemoveTank(tank);
    // The test means something only if the same object is used again: the bullet still points to
    // it, though it is now on another trip.
    ASSERT_EQ(launch(), tank);
    RunSeconds(0.5f);
    EXPECT_EQ(TankMgr::Instance->GetMyTankCount(), 1);
    EXPECT_TRUE(Active<OcupyBullet>().empty());
}

TEST_F(CastleMode, TheEnemySendsOnceATurnAndOnlyWithMoreThanHalfItsCapacity)
{
    Start(7);
    At("home")->SetCount(0);
    // No frame runs in this loop, so the enemy's turn does not come up. The refusal must hold
    // fifty times in a row with the count put back to 10.
    for (int i = 0; i < 50; ++i) {
        At("east")->SetCount(10);
        EXPECT_FALSE(AIController::Instance->CheckAndSendAICommand(*At("east")));
    }
    At("west")->SetCount(10);
    At("east")->SetCount(20);
    // The turn falls between 4.8 and 5.1 seconds. By then both castles have enough to send, and
    // only the west one may have done so.
    RunSeconds(4.8f);
    EXPECT_EQ(TankMgr::Instance->GetEnermyTankCount(), 0);
    RunSeconds(0.3f);
    EXPECT_LE(At("west")->Count(), 3);
    EXPECT_EQ(At("east")->Count(), 20);
}

TEST_F(CastleMode, AWonLevelWaitsForEnemyTanksAndThenCannotFail)
{
    StartUnguided(2);
    // This tank is still on its way after 3.5 s, and as long as it is the victory has to wait.
    TankMgr::Instance->AddTanks({{-400, 0}, {200, 0}}, OwnState::Enermy, At("home"), 1, TankType::Type1);
    At("foe")->UpdateOwnState(OwnState::Our);
    Play("wait 3.5\n expect hidden VictoryDialog");
    // From here on the clock could run out before the dialog shows, and the tap on pause must not
    // get in its way.
    Running().leftTime = 1;
    Play("tap pause\n until visible VictoryDialog within 2\n expect hidden PauseDialog");

    Play("tap collect");
    Start(2);
    At("foe")->UpdateOwnState(OwnState::Our);
    // The same race without any tank: the level is won, so the end of the time must not bring up
    // the other dialog.
    Running().leftTime = 1;
    Play("until visible VictoryDialog within 2\n expect hidden FailDialog");
}

TEST_F(CastleMode, LeavingDropsTheComingVictoryAndTheArrows)
{
    StartUnguided(2);
    At("foe")->UpdateOwnState(OwnState::Our);
    // The finger stays down while the next level starts, so an arrow is in use at the change.
    Play("down home\n move foe");
    Start(3);
    EXPECT_TRUE(Active<Arrow>().empty());
    // A victory shows within 2 seconds of the capture, so 3 are enough to see that the one of the
    // level left behind does not come.
    Play("up\n wait 3\n expect hidden VictoryDialog");
}

TEST_F(CastleMode, APlayerWithoutCastlesLosesOnlyWithTheLastTank)
{
    StartUnguided(2);
    TankMgr::Instance->AddTanks({{-400, 0}, {0, 0}}, OwnState::Our, At("foe"), 1, TankType::Type1);
    // The player's last castle is gone, but one tank is still on the road; the level is lost only
    // when that has arrived.
    At("home")->UpdateOwnState(OwnState::Enermy);
    Play("wait 1.8\n expect hidden FailDialog\n until visible FailDialog within 1");
}

TEST_F(CastleMode, ALessonStaysUntilTanksReallyLeave)
{
    Start(1);
    Play("tap step1/ok");
    // None of these sends a tank: two are mere taps, and the way to the foe is blocked by the
    // neutral camp.
    for (const char* miss : {"tap camp", "tap home", "drag home foe"}) {
        SCOPED_TRACE(miss);
        Play(miss);
        Play("expect visible step2/hand");
    }
    Play("drag home camp\n expect hidden step2");
}

TEST_F(CastleMode, ALostLevelStaysFrozen)
{
    Start(3);
    Running().leftTime = 1;
    // Closing the pause and the help usually lets the game go on; after a loss neither may, and
    // the drag must send nothing.
    Play("until visible FailDialog\n tap FailDialog/close\n tap pause\n tap PauseDialog/play\n"
         "tap BattleUIPage/info\n tap help/close\n drag home north");
    EXPECT_FALSE(Running().IsPlaying());
    EXPECT_EQ(TankMgr::Instance->GetMyTankCount(), 0);
}

TEST_F(CastleMode, TheLastRewardGrantsItsHeroForGood)
{
    constexpr int kHero = 170;
    for (int level = 1; level <= kLevelsPerChapter; ++level)
        OccupyDataMgr::SaveLevelStar(CfgIdOf(1, level), kStarsPerLevel);
    // Shown after the stars are saved, so that the page offers the rewards they have earned.
    GameMgr::Instance->ShowChapter(1);
    // Without this, a hero owned from the start would make the last check pass.
    ASSERT_FALSE(Game::user->IsUnLockSoldiersOrHero(kHero));
    Play("tap reward6\n tap reward6\n expect text tipText == \"1 Hero\"");
    Restart();
    Enter();
    EXPECT_TRUE(Game::user->IsUnLockSoldiersOrHero(kHero));
}

TEST_F(CastleMode, EveryTankWearsItsOwnersColoursFromItsFirstTrip)
{
    StartUnguided(2);
    const auto route = std::make_shared<Route>(Route{{0, 0}, {400, 0}});
    for (const TankType type : {TankType::Type1, TankType::Type2}) {
        for (const OwnState side : {OwnState::Enermy, OwnState::Our}) {
            // No frame runs between the launches, so the 48 tanks are on the road together and
            // none is a returned one: 12 for each type and side, 24 a side.
            for (int i = 0; i < 12; ++i)
                TankMgr::Instance->AddTank(route, side, At("foe"), 1, type);
        }
    }
    int mine = 0;
    int theirs = 0;
    for (const Ref<Tank>& tank : Active<Tank>()) {
        const std::string& clip = tank->node->GetInSubtree<FrameAnimator>()->AnimationName();
        EXPECT_EQ(clip, tank->ownState == OwnState::Our ? "mymove" : "enermymove") << tank->node->Path();
        // The choice yields the counter itself, so the increment goes to the one of the tank's
        // side.
        ++(tank->ownState == OwnState::Our ? mine : theirs);
    }
    EXPECT_EQ(mine, 24);
    EXPECT_EQ(theirs, 24);
}

// The first levels stand on the lands that the choice of levels shows: these are of the next ones.
constexpr int kLevelOnOtherLands = 6;

void UnlockUpTo(int level)
{
    // Passes the levels before the given one with a star each: for 6 these are 1 to 5, which
    // leaves 6 open and not yet won.
    for (int won = 1; won < level; ++won)
        OccupyDataMgr::SaveLevelStar(CfgIdOf(1, won), 1);
    GameMgr::Instance->ShowChapter(1);
}

// A level's sheets are decoded and loaded while its mission is read, so that its first picture reads none of them:
// here they are gone from the folder once the mission shows.
TEST_F(CastleMode, ALevelHasItsSheetsAtHandWhenItsMissionIsAccepted)
{
    UnlockUpTo(kLevelOnOtherLands);
    driver.drawsOneFrameIn = 1;
    Play("tap level6\n until touchable MissionDialog/play");
    const std::string shipped = Resources::Folder();
    const TempFolder without;
    // The temporary folder gets the shipped files without the castle atlases, so reading one of
    // them from here on fails.
    LinkShippedFiles(without, [](const std::string& file) { return file.starts_with("Atlases/castle/"); });
    Resources::SetFolder(without.Path());
    // An expectation and not an assertion, so that a failure still reaches the line that puts the
    // shipped folder back.
    EXPECT_NO_THROW(Play("tap MissionDialog/play\n wait 0.5"));
    Resources::SetFolder(shipped);
}

// Accepted at once, before its sheets are at hand, a level starts only once they are, however long that takes, so
// that its first picture waits for none of them; and it starts once, however often it was accepted meanwhile.
TEST_F(CastleMode, ALevelAcceptedBeforeItsSheetsAreAtHandWaitsForThem)
{
    UnlockUpTo(kLevelOnOtherLands);
    driver.drawsOneFrameIn = 1;
    // Taken before the level is tapped, since the loading begins with the mission.
    const HeldSheet held("Castle/Lands/desert");
    Play("tap level6\n tap MissionDialog/play\n wait 1\n"
         "tap MissionDialog/play\n wait 1\n expect visible MissionDialog");
    // Two seconds and two taps later there is still no level, as the sheet is held back.
    EXPECT_FALSE(GameMgr::Instance->levelInstance);
    held.Release();
    Play("until hidden MissionDialog within 3\n wait 1");
    EXPECT_TRUE(GameMgr::Instance->levelInstance);
    EXPECT_EQ(LevelStarts(), 1);
}

// A mission closed while the sheets of its accepted level are on their way starts nothing when they come in; shown
// again, it waits for a tap of its own.
TEST_F(CastleMode, AMissionClosedWhileItsLevelWaitsForItsSheetsStartsNothing)
{
    UnlockUpTo(kLevelOnOtherLands);
    driver.drawsOneFrameIn = 1;
    const HeldSheet held("Castle/Lands/desert");
    Play("tap level6\n tap MissionDialog/play\n wait 1\n tap MissionDialog/close\n until hidden MissionDialog");
    held.Release();
    // The bound keeps a load that does not finish from hanging the test.
    for (int frame = 0; frame < 300 && Rendering::IsPrefetching(); ++frame)
        RunFrames();
    Play("wait 1\n tap level6\n wait 1\n expect visible MissionDialog");
    EXPECT_FALSE(GameMgr::Instance->levelInstance);
    EXPECT_EQ(LevelStarts(), 0);
    Play("tap MissionDialog/play\n until hidden MissionDialog within 3");
    // The one start comes from this last tap; the tap before the closing left none behind.
    EXPECT_EQ(LevelStarts(), 1);
}

using CastleEntry = WholeGameTest;

// The choice of levels draws large sheets of its own: tapped in the city, the castle mode shows only once they are at
// hand, however long that takes, so that its first picture waits for none of them.
TEST_F(CastleEntry, WaitsInTheCityForTheSheetsOfTheChoiceOfLevels)
{
    driver.drawsOneFrameIn = 1;
    Play("save keep3\n until touchable MainCityPage/castle");
    const HeldSheet held("Castle/Lands/meadow");
    Play("tap MainCityPage/castle\n wait 2\n expect visible MainCityPage");
    // The manager of the castle mode does not exist as long as the city waits.
    EXPECT_FALSE(GameMgr::Instance);
    held.Release();
    Play("until visible LevelsPage within 3");
}

// A tap while the city waits for them is not taken: neither a second one on the castle nor one that sets off for the
// map, which would start the castle mode over the clouds' way to it.
TEST_F(CastleEntry, TakesNoOtherTapWhileItWaits)
{
    driver.drawsOneFrameIn = 1;
    Play("save keep3\n until touchable MainCityPage/castle");
    // Both points are taken while the buttons can be reached; the taps below then go to bare
    // positions.
    const Vec2 castle = driver.Reach("MainCityPage/castle");
    const Vec2 fight = driver.Reach("MainCityPage/fight");
    const HeldSheet held("Castle/Lands/meadow");
    driver.Tap(castle);
    // Lets the first tap take effect, so that the next two fall into the wait.
    RunFrames(2);
    driver.Tap(castle);
    driver.Tap(fight);
    Play("wait 1");
    EXPECT_FALSE(Game::uiMgr->AreCloudsOut());
    held.Release();
    // The extra 2 seconds give a swallowed tap on the fight time to show up late, as clouds or as
    // the home page.
    Play("until visible LevelsPage within 3\n wait 2\n expect hidden HomePage");
    EXPECT_FALSE(Game::uiMgr->AreCloudsOut());
}

} // namespace
