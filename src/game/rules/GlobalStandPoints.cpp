/*
 * Builds an island's grid of stand points and turns it into the orders in which armies and bosses
 * take their places. RankStandPoints has to run first: it refills the shared grid, ranks the valid
 * cells from the centre, then sorts that list again for each side. GetRankedPositions edits a copy
 * of one side's list, while GetBossPositions picks cells straight from the grid.
 */
#include "game/rules/GlobalStandPoints.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "game/rules/GlobalLists.h"

#include <algorithm>

namespace {

// P compares x with this before it adds the origin, so no real column may use the value.
constexpr float kNoPoint = -9999;
// Puts the centre cell near zero: column 7 gives 2.5 - 2.5 = 0, and row 7 gives -2.25 + 3.34 =
// 1.09, which kDrop lowers to 0.04.
constexpr Vec2 kGridOrigin{-2.5f, 3.34f};
// Sets the points of a row apart, so that ordering them from a side finds few ties.
constexpr float kShiftPerColumn = 0.000001f;

// The points stand in blocks of three by three, on an island with rounded corners.
constexpr float kColumnX[] = {0, 0.3f, 0.6f, 1.1f, 1.4f, 1.7f, 2.2f, 2.5f, 2.8f, 3.3f, 3.6f, 3.9f, 4.4f, 4.7f, 5};
constexpr int kLeftBlockColumns = 6;

struct GridRow {
    float leftY; // in the two left blocks
    float y;
    int firstColumn;
    int lastColumn;
};

// One entry for each grid row, the top one first. A last column of -1 leaves a row empty, as no
// column lies between 0 and -1. The other rows hold 163 points together.
constexpr GridRow kRows[] = {
    {0, 0, 0, -1},           {-0.25f, -0.3f, 4, 10},  {-0.5f, -0.6f, 3, 11},   {-1, -1, 1, 13},
    {-1.25f, -1.25f, 0, 14}, {-1.5f, -1.5f, 0, 14},   {-2, -2, 0, 14},         {-2.25f, -2.25f, 0, 14},
    {-2.5f, -2.5f, 0, 14},   {-3, -3, 0, 14},         {-3.25f, -3.25f, 0, 14}, {-3.5f, -3.5f, 1, 13},
    {-4, -4, 3, 11},         {-4.25f, -4.25f, 4, 10}, {0, 0, 0, -1},
};

// Indices into a side's ranking as it is before any point moves. They must ascend, or a rotation
// would shift points that are still to be fetched.
constexpr int kMeleeHeroRanks[] = {7, 8, 9, 16, 17, 18};
constexpr int kMaxScannedPoints = 150;
constexpr float kRangedHeroSpacing = 0.3f;
// More defenders than this fill a boss island's whole width.
constexpr int kNarrowBossRanks = 81;

Global::PointGrid MakeGrid()
{
    Global::PointGrid grid;
    for (int row = 0; row < Global::soldiersMaxRow; row++) {
        const GridRow& line = kRows[row];
        for (int col = 0; col < Global::soldiersMaxCol; col++) {
            const bool hasPoint = col >= line.firstColumn && col <= line.lastColumn;
            grid[row][col] = hasPoint ? Global::P(kColumnX[col], col < kLeftBlockColumns ? line.leftY : line.y)
                                      : Global::P(kNoPoint, kNoPoint);
        }
    }
    return grid;
}

// A spot outside the island, so that the distance from it puts near rows first and, within a row,
// the middle before the ends. Any other direction gives the origin.
Vec2 ReferencePoint(Dir side)
{
    switch (side) {
    case Dir::Up:
        return {0, 4};
    case Dir::Down:
        return {0, -5};
    case Dir::Left:
        return {-5, 0};
    case Dir::Right:
        return {5, 0};
    default:
        return {};
    }
}

std::vector<Vec2> SortedFrom(Dir side, std::vector<Vec2> points)
{
    const Vec2 reference = ReferencePoint(side);
    // Equal distances keep their incoming order, which for the side lists is nearest to the centre
    // first.
    std::ranges::stable_sort(points, {}, [reference](Vec2 point) { return (point - reference).SqrLength(); });
    return points;
}

const std::vector<Vec2>& RankedFrom(Dir side)
{
    switch (side) {
    case Dir::Up:
        return Global::upRankedPositions;
    case Dir::Down:
        return Global::downRankedPositions;
    case Dir::Left:
        return Global::leftRankedPositions;
    case Dir::Right:
        return Global::rightRankedPositions;
    default:
        throw Error("an army cannot line up towards " + NameOf(side));
    }
}

bool IsVertical(Dir side)
{
    return side == Dir::Up || side == Dir::Down;
}

// The way from an army's front to its rear.
Vec2 Rearward(Dir side)
{
    return -ReferencePoint(side).Normalized();
}

void MoveMeleeHeroPointsToFront(std::vector<Vec2>& points, int heroCount)
{
    const int count = std::min<int>(heroCount, std::size(kMeleeHeroRanks));
    for (int i = 0; i < count; i++) {
        // Pulls one point forward to index i and moves those in between back by one. With two
        // heroes, the old ranks 7 and 8 come first, then 0 to 6, then 9 onwards.
        const auto point = points.begin() + kMeleeHeroRanks[i];
        std::rotate(points.begin() + i, point, point + 1);
    }
}

// The middle of the rearmost rank that `unitCount` units fill.
Vec2 FindRear(const std::vector<Vec2>& points, Dir side, int unitCount)
{
    const Vec2 center = Global::GetCenterPointInPlatform();
    const Vec2 rearward = Rearward(side);
    Vec2 rear = points.front();
    for (const Vec2 point : Global::Take(points, std::min(unitCount, kMaxScannedPoints))) {
        // Only the part along the rearward axis counts, so setting the other coordinate to the
        // centre does not disturb later comparisons.
        if (Dot(point - rear, rearward) > 0)
            rear = IsVertical(side) ? Vec2{center.x, point.y} : Vec2{point.x, center.y};
    }
    return rear;
}

void InsertRangedHeroPoints(std::vector<Vec2>& points, Dir side, int allCount, int heroCount)
{
    const float gap = IsVertical(side) ? 0.3f : 0.5f;
    // Measured before the inserts and without the ranged heroes, who stand behind the others: 20
    // units with 2 ranged heroes scan the first 18 points.
    const Vec2 middle = FindRear(points, side, allCount - heroCount) + Rearward(side) * gap;
    for (int i = 0; i < heroCount; i++) {
        const float offset = (i - heroCount * 0.5f) * kRangedHeroSpacing;
        points.insert(points.begin() + i, middle + (IsVertical(side) ? Vec2{offset, 0} : Vec2{0, offset}));
    }
}

std::vector<Vec2> BossPoints(Dir side, int count)
{
    std::vector<Vec2> points;
    if (std::ranges::find(kSides, side) == kSides.end())
        return points;
    const Vec2 front = -Rearward(side) * (IsVertical(side) ? 1.6f : 2.0f);
    for (int i = 0; i < count; i++) {
        // Centres the line of heroes: three get -1, 0 and 1, which for Dir::Up means x of -0.7, 0
        // and 0.7 at y 1.6.
        const float place = i - count * 0.5f + 0.5f;
        points.push_back(front + (IsVertical(side) ? Vec2{place * 0.7f, 0} : Vec2{0, place * 0.5f}));
    }
    return points;
}

// The ranks leave the outer block on the boss's side free, and those on both flanks unless they are wide.
bool IsInBossRanks(int row, int col, Dir side, bool isWide)
{
    // Cells 3 to 11 are the three middle blocks. For Dir::Up, the narrow form takes columns 3 to
    // 11 of rows 3 to 13, which hold 97 points.
    constexpr int kFirstInner = 3;
    constexpr int kLastInner = 11;
    const auto fitsFlanks = [isWide](int cell) { return isWide || (cell >= kFirstInner && cell <= kLastInner); };
    switch (side) {
    case Dir::Up:
        return row >= kFirstInner && fitsFlanks(col);
    case Dir::Down:
        return row <= kLastInner && fitsFlanks(col);
    case Dir::Left:
        return col >= kFirstInner && fitsFlanks(row);
    case Dir::Right:
        return col <= kLastInner && fitsFlanks(row);
    default:
        return true;
    }
}

} // namespace

Global::PointGrid Global::soldiersPointInfoArr = MakeGrid();

SoldiersPointInfo Global::P(float x, float y)
{
    return {x + kGridOrigin.x, y + kGridOrigin.y, x != kNoPoint};
}

void Global::detail::RankStandPoints()
{
    // The loop below adds a shift to each valid y, which would pile up over repeated calls without
    // a fresh grid.
    soldiersPointInfoArr = MakeGrid();
    soldiersValidPointInfoList.clear();
    const Vec2 center = soldiersPointInfoArr[islandCenterRow][islandCenterCol].pos;
    for (int row = 0; row < soldiersMaxRow; row++) {
        for (int col = 0; col < soldiersMaxCol; col++) {
            SoldiersPointInfo& point = soldiersPointInfoArr[row][col];
            point.row = row;
            point.col = col;
            if (!point.isValid)
                continue;
            // Measured before the shift, so the centre cell gets exactly 0 and comes first in the
            // list, where GetCenterPointInPlatform expects it.
            point.distance = Distance(point.pos, center);
            point.pos.y += col * kShiftPerColumn;
            soldiersValidPointInfoList.push_back(point);
        }
    }
    std::ranges::stable_sort(soldiersValidPointInfoList, SoldiersPointInfoComparer());

    centerRankPoints.clear();
    for (const SoldiersPointInfo& point : soldiersValidPointInfoList)
        centerRankPoints.push_back(point.pos);
    upRankedPositions = SortedFrom(Dir::Up, centerRankPoints);
    downRankedPositions = SortedFrom(Dir::Down, centerRankPoints);
    leftRankedPositions = SortedFrom(Dir::Left, centerRankPoints);
    rightRankedPositions = SortedFrom(Dir::Right, centerRankPoints);
}

Vec2 Global::GetPointInPlatfromByIndex(int index)
{
    // The 1 avoids a division by zero on an empty list, for which at() then throws. With 163
    // points, index 165 gives point 2.
    return centerRankPoints.at(index % std::max<std::size_t>(centerRankPoints.size(), 1));
}

Vec2 Global::GetRandomPointInPlatform()
{
    return Random::Pick(centerRankPoints);
}

Vec2 Global::GetCenterPointInPlatform()
{
    return centerRankPoints.at(0);
}

std::vector<Vec2> Global::GetRankedPositions(Dir attackDir, int allCount, int nearHeroCount, int remoteHeroCount)
{
    std::vector<Vec2> points = RankedFrom(attackDir);
    if (points.empty())
        return points;
    // Has to come before the insert, since the melee ranks count from the unaltered ranking and
    // the ranged points push all others back.
    MoveMeleeHeroPointsToFront(points, nearHeroCount);
    InsertRangedHeroPoints(points, attackDir, allCount, remoteHeroCount);
    return points;
}

std::vector<Vec2> Global::GetBossPositions(Dir attackDir, int allCount, int nearHeroCount, int remoteHeroCount)
{
    const int heroCount = nearHeroCount + remoteHeroCount;
    const bool isWide = allCount - heroCount > kNarrowBossRanks;
    std::vector<Vec2> points = BossPoints(attackDir, heroCount);
    for (const auto& row : soldiersPointInfoArr) {
        for (const SoldiersPointInfo& point : row) {
            if (point.isValid && IsInBossRanks(point.row, point.col, attackDir, isWide))
                points.push_back(point.pos);
        }
    }
    // Hero points and ranks are sorted together, so the distance from the side alone decides their
    // order.
    return SortedFrom(attackDir, std::move(points));
}
