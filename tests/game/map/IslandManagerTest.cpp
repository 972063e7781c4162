/*
 * Builds small maps and checks how the user's progress decides which islands are held, guarded or
 * sunk, and how they look, rise, join by bridges and let units walk. The group, the passed stages
 * and the camp are read while a map is built, so tests set them first and call Rebuild after later
 * changes. Two tests read colours or transparency to judge the picture itself.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Door.h"
#include "game/map/MapTest.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/GlobalArmy.h"
#include "support/LogSpy.h"

#include <set>

using IslandManagerTest = MapTest;

TEST_F(IslandManagerTest, CentresTheIslandsAndSinksThoseOutOfReach)
{
    Game::user->SetStageGroup(kGroup);
    Game::user->PassStage(5);
    Game::user->SetIndexPos(4);
    // On a map four wide, index 9 is row 2, column 1, as 2 * 4 + 1 = 9.
    Build(4, 3,
          {Island(4, 0, "0001"), Island(5, kStageA, "0110"), Island(9, kStageB, "1001"), Island(10, kStageC, "0010")});

    // These two islands are opposite corners of the used area, so their positions cancel out when
    // its middle is at the origin.
    EXPECT_LT((At(1, 0)->Position() + At(2, 2)->Position()).Length(), 0.001f);
    EXPECT_TRUE(At(1, 1)->IsPlayer());
    EXPECT_FALSE(At(2, 1)->IsLocked());
    // The island above it is the player's, so the attack comes in from the top.
    EXPECT_EQ(At(2, 1)->AttackEntryDir, Dir::Up);
    EXPECT_TRUE(At(2, 2)->IsLocked());
    // The army of 9 stands in the camp alone, the won island is empty, the one in reach has its
    // guard and the sunk one has none.
    EXPECT_EQ(std::tuple(Garrison(1, 0), Garrison(1, 1), Garrison(2, 1), Garrison(2, 2)), std::tuple(9, 0, 1, 0));
}

TEST_F(IslandManagerTest, WithNoCampChosenOnlyOneIslandGetsTheArmy)
{
    Game::user->SetStageGroup(kGroup);
    Game::user->PassStage(1);
    BuildRow();
    // Without a chosen camp the army stands on the passed island, not on the start, and is not put
    // on both.
    EXPECT_EQ(std::pair(Garrison(0, 0), Garrison(0, 1)), std::pair(0, 9));

    Map().TransferToOtherPlanform(At(0, 0));
    Play("until camp 0 \n until visible HomePage");
    Rebuild();
    EXPECT_EQ(std::pair(Garrison(0, 0), Garrison(0, 1)), std::pair(9, 0));
}

TEST_F(IslandManagerTest, TheArmyCanCampOnAFallenBossIsland)
{
    Stage(kStageC).type = StageType::PassStageGroup;
    Game::user->SetStageGroup(kGroup);
    Game::user->PassStage(3);
    Game::user->SetIndexPos(3);
    BuildRow();
    EXPECT_EQ(Garrison(0, 3), 9);
}

TEST_F(IslandManagerTest, AMapWithoutACampIgnoresTapsAndSendsNoShark)
{
    const LogSpy errors(LogType::Error);
    // The map has just the indices 0 and 1, so position 7 names no island.
    Game::user->SetIndexPos(7);
    Build(2, 1, {Island(0, 0, "0001"), Island(1, kStageA, "0010")}, 3);
    Play("tap 0_0/flag \n wait 1 \n expect hidden plate \n expect hidden shark");
    EXPECT_EQ(errors.Count("没有初始化玩家出生岛"), 1);
}

TEST_F(IslandManagerTest, APooledIslandKeepsNothingOfItsSunkLook)
{
    BuildRow();
    // The reference is kept over the Rebuild in order to look at the same pooled object again.
    const Ref<Platform> sunk = At(0, 3);
    ASSERT_TRUE(sunk->IsLocked());

    for (const int index : {1, 2, 3})
        Game::user->PassStage(index);
    Rebuild();
    // Makes sure that the object is in use again; otherwise the checks below would look at one
    // that lies idle.
    ASSERT_TRUE(sunk->node->IsActiveItself());
    for (const Dir side : kSides)
        EXPECT_EQ(sunk->GetDoor(side)->node->Scale(), Vec2::All(1));
    EXPECT_TRUE(sunk->node->Find("shade")->Get<SpriteRenderer>()->IsEnabled());
    EXPECT_FALSE(sunk->node->Find("ground/masks/shoal")->IsActiveInTree());
}

// Where an island will rise the sea shows shallows, never a hole darker than the water around it.
TEST_F(IslandManagerTest, ASunkIslandLooksLikeShallowsInTheSea)
{
    BuildRow();
    const Vec2 sunk = At(0, 2)->Position();
    ASSERT_TRUE(At(0, 2)->IsLocked());
    Game::sceneCameraControl->MoveToPosition(sunk.x, sunk.y, 0);
    Play("wheel -10 \n wait 1");

    const auto lightness = [](Vec2 point) {
        const std::array<float, 3> colour = ColourAt(point);
        return colour[0] + colour[1] + colour[2];
    };
    float sea = 0;
    // Four points around the island, a quarter of each, give the mean lightness of the open sea.
    for (const Vec2 offset : {Vec2{-1.5f, 4}, Vec2{1.5f, 4}, Vec2{-1.5f, -4.2f}, Vec2{1.5f, -4.2f}})
        sea += lightness(sunk + offset) / 4;
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{-1.6f, 0.8f}, Vec2{1.6f, -1.2f}})
        EXPECT_GT(lightness(sunk + offset), sea) << offset.x << ", " << offset.y;
}

// The shallows clear with the rise instead of lying over the risen ground until the bridges come, and a map built
// again over a half risen island shows them whole.
TEST_F(IslandManagerTest, TheShallowsClearAsTheIslandRises)
{
    BuildRow();
    // Looks the island up at each call, as Rebuild may put another object into the cell.
    const auto shoalAlpha = [this] {
        return At(0, 2)->node->Find("ground/masks/shoal")->Get<SpriteRenderer>()->Alpha();
    };
    At(0, 2)->Unlock();
    RunSeconds(0.15f);
    // The shoal must still be shown here, or its transparency would prove nothing.
    ASSERT_TRUE(At(0, 2)->node->Find("ground/masks/shoal")->IsActiveInTree());
    EXPECT_LT(shoalAlpha(), 0.5f);

    Rebuild();
    ASSERT_TRUE(At(0, 2)->IsLocked());
    // Time for a fade left over from the broken-off rise to show itself.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(shoalAlpha(), 1);
}

TEST_F(IslandManagerTest, AGuardedIslandLosesItsBridgeToTheFirstNeighbourThatRises)
{
    Stage(kStageD).unlockType = UnlockType::OccupyTwo;
    Build(3, 2,
          {Island(0, 0, "0001"), Island(1, kStageA, "0111"), Island(2, kStageB, "0110"), Island(4, kStageC, "1001"),
           Island(5, kStageD, "1010")});
    // The order matters: the upper neighbour rises first and loses its bridge to the guarded
    // island, while the left one, second, keeps its own.
    for (const Ref<Platform>& island : {At(0, 2), At(1, 1)}) {
        island->Unlock();
        RunSeconds(1);
    }
    EXPECT_FALSE(At(0, 2)->IsBridgeShow(Dir::Down));
    EXPECT_TRUE(At(1, 1)->IsBridgeShow(Dir::Right));

    Game::user->PassStage(1);
    Game::user->PassStage(2);
    Rebuild();
    // The 2 stands at the first digit, the side towards the upper neighbour. Of the two neighbours
    // only that one is held, so the island stays sunk.
    EXPECT_EQ(At(1, 2)->data.bridges, "2010");
    EXPECT_TRUE(At(1, 2)->IsLocked());
}

TEST_F(IslandManagerTest, WalksCrossAtTheGates)
{
    Build(3, 2, {Island(0, 0, "0001"), Island(1, kStageA, "0111"), Island(2, kStageB, "0010")});
    const auto gate = [](int col, Dir side) { return At(0, col)->GetDoorPosition(side); };
    const Vec2 home = At(0, 0)->Position();
    const Vec2 next = At(0, 1)->Position();
    const Vec2 exit = gate(0, Dir::Right);
    const Vec2 entrance = gate(1, Dir::Left);
    const Vec2 beforeExit = exit - Vec2{0.25f, 0};
    const Vec2 beyondTop = gate(0, Dir::Up) + Vec2{0, 0.3f};

    // The via points are those expected before the end point, so a path has one point more than
    // via. A start or an end at a gate drops that gate's point.
    const struct {
        const char* name;
        Vec2 start;
        Vec2 end;
        std::vector<Vec2> via;
    } walks[] = {
        {"on open ground", home, home + Vec2{1, 1}, {}},
        {"from gate to gate of one island", beyondTop, exit, {gate(0, Dir::Up), exit}},
        {"to the neighbour", home, next, {beforeExit, entrance}},
        {"from the gate it leaves by", exit, next, {entrance}},
        {"from another gate", beyondTop, next, {gate(0, Dir::Up), beforeExit, entrance}},
        {"to the gate it enters by", home, entrance, {beforeExit}},
        {"over the bridge only", exit, entrance, {}},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.name);
        std::vector<Vec2> path;
        ASSERT_TRUE(Map().GetBattleUnitMovePath(walk.start, walk.end, path));
        ASSERT_EQ(path.size(), walk.via.size() + 1);
        EXPECT_EQ(path.back(), walk.end);
        for (std::size_t i = 0; i < walk.via.size(); ++i) {
            EXPECT_NEAR(path[i].x, walk.via[i].x, 0.001f);
            EXPECT_NEAR(path[i].y, walk.via[i].y, 0.5f) << "a walker picks its own lane";
        }
    }

    std::vector<Vec2> path;
    // With no way to the third island the call fails and leaves the path empty.
    EXPECT_FALSE(Map().GetBattleUnitMovePath(home, At(0, 2)->Position(), path));
    EXPECT_TRUE(path.empty());

    const Vec2 shore = Map().GetBoundPosition(home, home + Vec2{0, -10});
    EXPECT_NEAR(shore.y, gate(0, Dir::Down).y, 0.3f);
    // A point that is already within bounds comes back unchanged.
    EXPECT_EQ(Map().GetBoundPosition(home, shore), shore);
}

TEST_F(IslandManagerTest, ABossLinesItsRanksUpWhereOthersPatrol)
{
    Stage(kStageA).soldiers = "501001-1;101001-4";
    const auto hasRankMoved = [this] {
        // Builds the row at each call, so the stage type set between the two calls takes effect.
        BuildRow();
        const UnitList& units = At(0, 1)->BattleUnits();
        const Vec2 before = units.back()->Position();
        RunSeconds(12);
        return units.back()->Position() != before;
    };
    EXPECT_TRUE(hasRankMoved());
    Stage(kStageA).type = StageType::PassStageGroup;
    EXPECT_FALSE(hasRankMoved());
}

TEST_F(IslandManagerTest, TheSharkPaysOnceAndReturnsAfterSixMinutes)
{
    Game::user->AddGlod(-Game::user->Gold());
    Build(1, 1, {Island(0, 0, "0000")}, 3);
    int gold = 0;
    int wood = 0;
    Global::CalcArmyToMaxPowerRes(gold, wood);
    // The shark pays a fifth in whole numbers, so less than 5 gold would round down to nothing.
    ASSERT_GE(gold, 5);

    // The spot is found once, when the lambda is made, so the second tap lands in the same place
    // even if the shark is gone.
    const auto tapShark = [this, spot = driver.Locate("sharkZone")] { driver.Tap(spot); };
    tapShark();
    tapShark();
    Play("wait 5 \n expect hidden shark");
    EXPECT_EQ(Game::user->Gold(), gold / 5);
    // Still away after about 5 + 350 + 1 = 356 seconds, and back once the next 5 take it past 360.
    Play("skip 350s \n wait 1 \n expect hidden shark \n skip 5s \n until visible shark within 1");
}

// The walls that a map's looks hold are those of the islands that it builds: four to a cell, as the map string reads.
TEST_F(IslandManagerTest, TheWallsOfAMapAreThoseOfTheIslandsThatItBuilds)
{
    // A fifth wall value, three of them, a cell that is not a number, a cell given again.
    const std::string map =
        "0-1-0-1111-1|1|1|1|2;1-1-1201-1111-3|3|3;x-1-1201-1111-4|4|4|4;0-1-1202-1111-5|5|5|5;2-1-1203-1111-1|1|1|6";
    std::set<std::string> folders;
    for (const Sprite& sprite : IslandManager::WallsOfMap(map))
        folders.insert(sprite.Path().substr(0, sprite.Path().rfind('/')));
    // Wall 2 was a fifth value, wall 3 came in a set of three, wall 4 had no cell number and wall
    // 5 was for cell 0, which the first entry had taken. Walls 1 and 6 remain.
    EXPECT_EQ(folders, (std::set<std::string>{"maps/wall1", "maps/wall6"}));
    // Broken entries are left out without an error, down to an empty list.
    EXPECT_TRUE(IslandManager::WallsOfMap("-;;0-1-0-1111-|||;0-1-0").empty());
}
