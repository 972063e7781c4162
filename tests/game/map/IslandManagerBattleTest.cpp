/*
 * Fights whole campaign battles on small maps and checks what they leave behind: islands,
 * garrisons, heroes, obstacles, logs and the camera. A test builds a map, attacks an island, waits
 * for the result page and, to go on, collects so that the next islands rise. Stage rows have to be
 * changed before the map is built, since the garrisons come from them.
 */
#include "engine/core/Files.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Door.h"
#include "game/map/IslandOrders.h"
#include "game/map/MapTest.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "game/ui/UIManager.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

class CampaignFightTest : public MapTest {
protected:
    void Attack(int row, int col)
    {
        Map().EmBattle(At(row, col));
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(driver.RunUntil([] { return Global::GameStatus == GAMESTATUS::FIGHTING; }, 30));
    }

    void AwaitResult() { Play("until visible ResultPage within 120"); }

    // Neighbours rise after the result page has gone, so a test that looks at them or attacks them
    // next needs the last wait.
    void CollectAndLetIslandsRise() { Play("wait 3 \n tap ResultPage/collect \n until hidden ResultPage \n wait 3"); }

    static bool CanReach(int row, int col)
    {
        // Asks from where the army stands now, so the answer changes with the camp.
        return Map().GetAstarPath(Map().playerPlatform->Row(), Map().playerPlatform->Col(), row, col).has_value();
    }
};

TEST_F(CampaignFightTest, AWinTakesTheIslandAndTheLastOnePassesTheGroup)
{
    // An island's index counts along the rows, and the four digits are its bridges up, down, left
    // and right. Island 1 with 0011 is joined to both its neighbours.
    Build(3, 1, {Island(0, 0, "0001"), Island(1, kStageA, "0011"), Island(2, kStageB, "0010")});
    Attack(0, 1);
    AwaitResult();
    EXPECT_TRUE(At(0, 2)->IsLocked());
    CollectAndLetIslandsRise();
    Play("expect visible HomePage \n expect camp 1 \n expect stageGroup 2");
    EXPECT_FALSE(At(0, 2)->IsLocked());

    // From afar: the army marches up first.
    Map().TransferToOtherPlanform(At(0, 0));
    Play("until camp 0");
    Attack(0, 2);
    // The army left from column 0 and fights from column 1, the island beside its target.
    EXPECT_EQ(Map().playerPlatform, At(0, 1));
    AwaitResult();
    // Passing the group clears its progress: no camp, which reads as -1, and no passed islands.
    Play("expect stageGroup 3 \n expect camp -1 \n expect passedIslands 0");
}

TEST_F(CampaignFightTest, WhatALostFightLeavesOfAGarrisonIsKept)
{
    Stage(kStageA).soldiers = "101001-30";
    BuildRow();
    Attack(0, 1);
    AwaitResult();
    const int survivors = Garrison(0, 1);
    EXPECT_LT(survivors, 30);
    Play("expect army 0 \n expect passedIslands 0");
    EXPECT_FALSE(Game::user->IsFisrtFail());

    // Building the map anew shows that the losses were kept in the user's data and not just on the
    // old island.
    Rebuild();
    EXPECT_EQ(Garrison(0, 1), survivors);
}

TEST_F(CampaignFightTest, TheMapOfAPassedGroupTakesNoOrders)
{
    constexpr int kGroupWithWeakArmyPrompt = 4;
    // This type makes the win pass the group at once, from 4 to 5, although the island of kStageB
    // still stands.
    Stage(kStageA).type = StageType::PassStageGroup;
    Build(2, 2, {Island(0, 0, "0101"), Island(1, kStageA, "0010"), Island(2, kStageB, "1000")},
          kGroupWithWeakArmyPrompt);
    Attack(0, 1);
    AwaitResult();
    // Taken after the result, so that an order which starts a new fight would show as a change.
    const GAMESTATUS status = Global::GameStatus;

    Map().EmBattle(At(1, 0));
    Map().TransferToOtherPlanform(At(0, 0));
    IslandOrders::Attack(At(1, 0), {});
    EXPECT_EQ(Global::GameStatus, status);
    Play("wait 10 \n expect hidden PromptPage \n expect stageGroup 5 \n expect camp -1 \n expect passedIslands 0");
}

TEST_F(CampaignFightTest, ANeighbourThatFallsWithTheTargetOpensTheWayOn)
{
    Stage(kStageA).soldiers = "101001-3";
    BuildRow();
    Attack(0, 1);
    // Draws the garrison of column 2 into the fight for column 1, so a single win can take both
    // islands.
    Game::battleMgr->CallAroundBattleUnits();
    AwaitResult();
    CollectAndLetIslandsRise();

    EXPECT_TRUE(At(0, 2)->IsPlayer());
    EXPECT_FALSE(At(0, 3)->IsLocked());
    EXPECT_TRUE(CanReach(0, 3));
}

TEST_F(CampaignFightTest, ANeighbourThatWasCalledAndHoldsOutStillBarsTheWay)
{
    Stage(kStageB).soldiers = "101001-1;300001-1";
    BuildRow();
    Attack(0, 1);
    Game::battleMgr->CallAroundBattleUnits();
    AwaitResult();
    CollectAndLetIslandsRise();

    EXPECT_FALSE(At(0, 2)->IsPlayer());
    // An island under an obstacle can still be the goal of a route, just not a step on the way.
    // This is asked first, because the next line takes the obstacle off.
    EXPECT_TRUE(CanReach(0, 2));
    EXPECT_TRUE(Map().astar->RemoveObstacleByRowCol(0, 2));
}

TEST_F(CampaignFightTest, ANeighbourThatSinksAgainAfterALossIsAnObstacleOnce)
{
    Stage(kStageA).soldiers = "101001-30";
    Stage(kStageB).soldiers = "101001-10";
    BuildRow();
    Attack(0, 1);
    Game::battleMgr->CallAroundBattleUnits();
    AwaitResult();
    // The called neighbour sinks some time after the result, and its obstacle is counted once that
    // is over.
    ASSERT_TRUE(driver.RunUntil([] { return At(0, 2)->IsLocked(); }, 30));

    // Obstacles add up, so one removal that works and a second that fails mean exactly one.
    EXPECT_TRUE(Map().astar->RemoveObstacleByRowCol(0, 2));
    EXPECT_FALSE(Map().astar->RemoveObstacleByRowCol(0, 2));
}

TEST_F(CampaignFightTest, ALostFightIsReportedWithTheHeroThatFell)
{
    constexpr int kHero = 110;
    Stage(kStageA).soldiers = "101001-60";
    BuildRow();
    Game::user->AddNewHero(kHero);
    Rebuild();
    Attack(0, 1);
    AwaitResult();
    EXPECT_FALSE(Game::user->IsHeroAlive(kHero));

    const std::string events = Files::Read(folder / "events.jsonl").value_or("");
    for (const char* event : {"fight_fail", "hero_die"})
        EXPECT_THAT(events, HasSubstr(Format(R"("name":"{0}","parameters":{"stage":"{1}"})", event, kStageA)));
    // The first defeat is reported as one, and only then cleared.
    const std::string tracking = Files::Read(folder / "tracking.jsonl").value_or("");
    // The record still calls this the first defeat, while the user's flag, read below, is already
    // down. Hero 110 is in the list before the fight and gone from the one after it.
    EXPECT_THAT(tracking, HasSubstr(R"("isFisrtFail":true,"result":"fail","beforeHeroIds":[110])"));
    EXPECT_THAT(tracking, HasSubstr(R"("afterHeroIds":[],"afterSodiersInfoNew":[],"soldiersState":2,"heroState":0)"));
    EXPECT_FALSE(Game::user->IsFisrtFail());
}

// As when the keep's upgrade ends while the map is shown, and brings a hero with it.
TEST_F(CampaignFightTest, AHeroThatJoinsOnTheMapFightsAndStaysInTheArmy)
{
    constexpr int kHero = 110;
    BuildRow();
    // The hero comes after the map was built and there is no Rebuild, so the camp has to take him
    // in by itself.
    Game::user->AddNewHero(kHero);
    EXPECT_TRUE(Map().playerPlatform->IsContainsBattleUnitId(kHero));
    // The second fight shows that the hero was carried over from the first.
    for (const int col : {1, 2}) {
        Attack(0, col);
        AwaitResult();
        CollectAndLetIslandsRise();
        EXPECT_EQ(Game::user->GetBattleHeroIds(), std::vector{kHero}) << col;
    }
}

// Wherever the player left the map, the fight is watched from close by with its gate in the middle, clear of the
// page's bars and buttons; a fight that is in the middle already is left where it is.
TEST_F(CampaignFightTest, TheCameraBringsTheFightToTheMiddleOfTheView)
{
    SceneCameraController& camera = *Game::sceneCameraControl;
    // Reads the battle's current door, so it can be called only once an attack has begun. The
    // distance is in screen pixels.
    const auto gateFromMiddle = [] {
        return Camera::Main()->WorldToScreen(Game::battleMgr->battleDoor->Position()) - Screen::SafeArea().Center();
    };
    const float normalSize = Camera::Main()->orthographicSize;
    struct Case {
        const char* leftAs;
        int col;
        std::string lines;
    };
    // Empty lines mark the case where the camera is placed by hand and must not move. The columns
    // go up by one because each win opens the next island.
    const Case cases[]{
        {"at the map's other end", 1, "wait 0.5 \n drag 1200,375 100,375 in 0.5 \n wait 2"},
        {"zoomed far out", 2, "wheel -10 300,600 \n wait 1"},
        {"near the gate", 3, ""},
    };
    BuildRow();
    for (const Case& left : cases) {
        Play(left.lines);
        if (left.lines.empty()) {
            // The army comes from the column to the left, so the fight will be at the target's
            // left gate.
            const Vec2 gate = At(0, left.col)->GetDoor(Dir::Left)->Position();
            camera.MoveToPosition(gate.x + 1, gate.y - 0.5f, 0);
            RunFrames(2);
        }
        const Vec2 before = camera.node->Position();
        Attack(0, left.col);
        RunSeconds(1);
        EXPECT_LE(Camera::Main()->orthographicSize, normalSize) << left.leftAs;
        if (left.lines.empty()) {
            EXPECT_NEAR(Distance(camera.node->Position(), before), 0, 0.001f) << left.leftAs;
        } else {
            EXPECT_LT(gateFromMiddle().Length(), 2) << left.leftAs;
        }
        AwaitResult();
        CollectAndLetIslandsRise();
    }
}

TEST_F(CampaignFightTest, AFingerTakesTheCameraFromTheFightsGlide)
{
    SceneCameraController& camera = *Game::sceneCameraControl;
    const std::pair<const char*, std::string> gestures[]{
        {"a drag", "down 600,375 \n move 900,375 in 0.2 \n wait 0.2 \n up"},
        {"a pinch", "pinch 1.2 600,375"},
    };
    BuildRow();
    int col = 1;
    for (const auto& [gesture, lines] : gestures) {
        // Puts the camera far from the gate, so that the fight has to glide and the gesture has
        // something to interrupt.
        camera.MoveToPosition(-100, 0, 0);
        RunFrames(2);
        Attack(0, col++);
        Play(lines);
        // Taken at the moment of release: a glide that was merely paused would move on during the
        // next second.
        const Vec2 released = camera.node->Position();
        const float size = Camera::Main()->orthographicSize;
        RunSeconds(1);
        EXPECT_NEAR(Distance(camera.node->Position(), released), 0, 0.001f) << gesture;
        EXPECT_NEAR(Camera::Main()->orthographicSize, size, 0.001f) << gesture;
        AwaitResult();
        CollectAndLetIslandsRise();
    }
}

// A script that holds the camera, as the ladder's jump to its arena does, places it itself.
TEST_F(CampaignFightTest, AFightLeavesACameraThatAScriptHoldsWhereItWasPut)
{
    SceneCameraController& camera = *Game::sceneCameraControl;
    BuildRow();
    camera.MoveToPosition(-100, 0, 0);
    Camera::Main()->orthographicSize = 8;
    RunFrames(2);
    const Vec2 put = camera.node->Position();
    // Disabling the controller is how a script holds the camera. The fight must neither move it,
    // nor zoom, nor switch it on again.
    camera.SetEnabled(false);
    Attack(0, 1);
    RunSeconds(1);
    EXPECT_NEAR(Distance(camera.node->Position(), put), 0, 0.001f);
    EXPECT_EQ(Camera::Main()->orthographicSize, 8);
    EXPECT_FALSE(camera.IsEnabled());
    camera.SetEnabled(true);
}
