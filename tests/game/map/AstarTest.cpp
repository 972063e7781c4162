/*
 * Checks the route search on a small grid, with obstacles and missing bridges. SearchPath takes
 * row before column, while a Cell in the resulting route is written column first.
 */
#include "game/map/Astar.h"

#include "engine/scene/Node.h"
#include "support/SceneTest.h"

// Three rows of four islands, all joined by bridges.
class AstarTest : public SceneTest {
protected:
    AstarTest()
    {
        astar->InitAstar(3, 4);
        // The search asks this about a cell's side, so a test breaks one half of a bridge by
        // setting missingBridge.
        astar->isBridgeShow = [this](Cell cell, Dir side) { return missingBridge != std::pair(cell, side); };
    }

    Ref<Astar> astar = Node::Create("astar")->Add<Astar>();
    std::optional<std::pair<Cell, Dir>> missingBridge;
};

TEST_F(AstarTest, ARouteLeavesOutItsStart)
{
    EXPECT_EQ(astar->SearchPath(2, 0, 2, 3), (Route{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(astar->SearchPath(1, 1, 1, 1), Route());
    // Row 3 lies outside rows 0 to 2. No route is nullopt, unlike the empty route of one who is
    // already there.
    EXPECT_EQ(astar->SearchPath(0, 0, 3, 0), std::nullopt);
}

TEST_F(AstarTest, OfEqualRoutesItTakesTheOneThatStartsUpOrDown)
{
    EXPECT_EQ(astar->SearchPath(0, 0, 1, 1), (Route{{0, 1}, {1, 1}}));
    EXPECT_EQ(astar->SearchPath(2, 3, 0, 1), (Route{{3, 1}, {3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(AstarTest, GoesAroundObstaclesAndHalfBridges)
{
    const Route detour{{0, 1}, {1, 1}, {1, 0}};
    for (const auto& half : {std::pair(Cell{0, 0}, Dir::Right), std::pair(Cell{1, 0}, Dir::Left)}) {
        missingBridge = half;
        EXPECT_EQ(astar->SearchPath(0, 0, 0, 1), detour);
    }

    astar->AddObstacleByRowCol(0, 0);
    EXPECT_EQ(astar->SearchPath(0, 0, 0, 1), detour) << "the start is never in the way";
    astar->AddObstacleByRowCol(1, 0);
    // Obstacles are counted: added twice, the cell stays closed after one removal and opens after
    // the second.
    astar->AddObstacleByRowCol(1, 0);
    EXPECT_TRUE(astar->RemoveObstacleByRowCol(1, 0));
    EXPECT_EQ(astar->SearchPath(0, 0, 0, 1), std::nullopt);
    EXPECT_TRUE(astar->RemoveObstacleByRowCol(1, 0));
    EXPECT_FALSE(astar->RemoveObstacleByRowCol(1, 0));
    EXPECT_EQ(astar->SearchPath(0, 0, 0, 1), detour);
}
