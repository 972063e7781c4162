/*
 * Checks where units stand on a platform: the ranked points for each side, the places set aside
 * for heroes and bosses, and the geometry behind them. Global::Init builds the shared tables of
 * points, and the ranking functions derive their lists from these, so it has to run first.
 * Positions are compared with a small tolerance because they are sums of floats. The final test
 * uses scene nodes instead of the tables.
 */
#include "game/rules/GlobalStandPoints.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalGeometry.h"
#include "game/rules/GlobalLists.h"

#include "engine/scene/Node.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Accepts a point less than 0.0001 away, and prints the real position when a match fails.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2{float(x), float(y)}) < 0.0001f;
}

struct StandPoints : SceneTest {
    StandPoints() { Global::Init(); }
};

} // namespace

TEST_F(StandPoints, AreRankedFromTheCentreAndShiftedOnceByTheirColumn)
{
    // The fixture has already called Init, so this is the second run. It must rebuild the tables
    // rather than append to them or shift the columns again.
    Global::Init();
    ASSERT_EQ(Global::centerRankPoints.size(), 163u);
    EXPECT_NEAR(Global::GetCenterPointInPlatform().y, 0.040007f, 0.000001f);
    // Valid indexes are 0 to 162; one past the end falls back to the centre.
    EXPECT_EQ(Global::GetPointInPlatfromByIndex(163), Global::GetCenterPointInPlatform());
    EXPECT_EQ(Global::soldiersValidPointInfoList.front().distance, 0);
    EXPECT_TRUE(std::ranges::is_sorted(Global::soldiersValidPointInfoList, SoldiersPointInfoComparer()));
    // Neighbouring columns are 0.5 apart and differ by 0.05 in height through the shift. Shifting
    // twice would move these values.
    EXPECT_THAT(Global::soldiersPointInfoArr[1][5].pos, IsAt(-0.8, 2.04));
    EXPECT_THAT(Global::soldiersPointInfoArr[1][6].pos, IsAt(-0.3, 1.99));

    EXPECT_THAT(Global::upRankedPositions.front(), IsAt(0, 1.99));
    EXPECT_THAT(Global::downRankedPositions.front(), IsAt(0, -1.96));
    EXPECT_THAT(Global::leftRankedPositions.front(), IsAt(-2.5, 0.04));
    EXPECT_THAT(Global::rightRankedPositions.front(), IsAt(2.5, 0.04));
}

TEST_F(StandPoints, MeleeHeroesTakeTheirRanksAndTheRestKeepTheirOrder)
{
    const std::vector<Vec2>& side = Global::leftRankedPositions;
    EXPECT_EQ(Global::GetRankedPositions(Dir::Left, 30, 0, 0), side);

    // With nine melee heroes, places 7 to 9 and 16 to 18, the middle of the first two ranks, move
    // to the front of the list. The rest follow in their old order, so 0 comes seventh and 10
    // comes right after 6.
    const std::vector<Vec2> points = Global::GetRankedPositions(Dir::Left, 30, 9, 0);
    const int ranks[] = {7, 8, 9, 16, 17, 18, 0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 19};
    for (size_t i = 0; i < std::size(ranks); i++)
        EXPECT_EQ(points[i], side[ranks[i]]) << i;
}

TEST_F(StandPoints, RangedHeroesStandBehindTheLastRankThatIsFilled)
{
    // The heroes' points come first in the list, so taking two is enough. On the upper side the
    // edge is at 1.99: two units in all put the heroes 0.3 further in, at 1.69, and twelve put
    // them at 1.39. The other sides do the same towards the centre.
    const auto heroPoints = [](Dir side, int allCount) {
        return Global::Take(Global::GetRankedPositions(side, allCount, 0, 2), 2);
    };
    EXPECT_THAT(heroPoints(Dir::Up, 2), ElementsAre(IsAt(-0.3, 1.69), IsAt(0, 1.69)));
    EXPECT_THAT(heroPoints(Dir::Up, 12), ElementsAre(IsAt(-0.3, 1.39), IsAt(0, 1.39)));
    EXPECT_THAT(heroPoints(Dir::Down, 3), ElementsAre(IsAt(-0.3, -1.66), IsAt(0, -1.66)));
    EXPECT_THAT(heroPoints(Dir::Left, 12), ElementsAre(IsAt(-1.7, -0.26), IsAt(-1.7, 0.04)));
    EXPECT_THAT(heroPoints(Dir::Right, 12), ElementsAre(IsAt(1.7, -0.26), IsAt(1.7, 0.04)));
}

TEST_F(StandPoints, ABossStandsBeforeRanksThatWidenAbove81)
{
    // The boss is taken off the total first: 82 leaves 81 units and the narrow ranks with 106
    // points, 83 leaves 82 and gives 138. The boss's own point leads the list.
    const std::vector<Vec2> narrow = Global::GetBossPositions(Dir::Left, 82, 1, 0);
    EXPECT_THAT(narrow.front(), IsAt(-2, 0));
    EXPECT_EQ(narrow.size(), 1u + 106);
    EXPECT_EQ(Global::GetBossPositions(Dir::Left, 83, 1, 0).size(), 1u + 138);
    // Two bosses share the front, 0.7 apart and evenly placed about the middle.
    EXPECT_THAT(Global::Take(Global::GetBossPositions(Dir::Up, 9, 1, 1), 2),
                ElementsAre(IsAt(-0.35, 1.6), IsAt(0.35, 1.6)));
    EXPECT_EQ(Global::GetBossPositions(Dir::None, 9, 1, 1).size(), 163u);
}

TEST_F(StandPoints, ATurnedRectangleHoldsWhatLiesAlongIt)
{
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> frame = Node::Create("frame", parent);
    parent->SetPosition({1, 1});
    // An offset of 0 gives 270 degrees, so -225 turns the parent to 45. The point (2, 2) then lies
    // along the rectangle, about 1.41 from its centre, while (2, 0) lies as far across it, beyond
    // the half width of 0.5.
    parent->SetRotation(Global::VectorAngle({0, -1}, {0, 0}, -225));

    EXPECT_TRUE(Global::CheckPositionInRotationRect({2, 2}, 4, 1, *frame, false));
    EXPECT_FALSE(Global::CheckPositionInRotationRect({2, 0}, 4, 1, *frame, false));
    // With the flag set the parent's turn does not count and the length runs along x: 1.9 from the
    // centre is inside, and exactly 2, half the length, is outside.
    EXPECT_TRUE(Global::CheckPositionInRotationRect({2.9f, 1}, 4, 1, *frame, true));
    EXPECT_FALSE(Global::CheckPositionInRotationRect({3, 1}, 4, 1, *frame, true));
    EXPECT_NEAR(Global::VectorAngle({0, -1}, {0, 0}, 0), 270, 0.001f);
}
