#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/battle/Door.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Tools.h"

namespace {

// The layer of the colliders that are walked on: the islands' grounds and their bridge ends.
constexpr LayerSet kGround = LayerSet::Only(1);

// Where a point stands on its island: at a gate or beyond it, or, with side None, on the open ground.
struct Footing {
    Footing(const Platform& island, Vec2 point)
    {
        if (!island.CheckPositionOnPlatform(point, false))
            gate = island.GetNearDoorByPosition(point, side);
    }

    bool IsAtGate() const { return side != Dir::None; }

    Dir side = Dir::None;
    Vec2 gate;
};

void WalkWithinIsland(const Footing& start, const Footing& end, std::vector<Vec2>& path)
{
    if (start.side == end.side)
        return;
    for (const Footing& footing : {start, end}) {
        if (footing.IsAtGate())
            path.push_back(footing.gate);
    }
}

// A walker at the gate by which it leaves needs no point before that gate; one at a gate on the other axis comes in
// through its own first.
void TrimStart(const Footing& start, Dir leavesBy, std::vector<Vec2>& path)
{
    if (start.side == leavesBy)
        path.erase(path.begin());
    else if (start.side != Tools::Inversed(leavesBy))
        path.insert(path.begin(), start.gate);
}

} // namespace

bool IslandManager::GetBattleUnitMovePath(Vec2 start, Vec2 end, std::vector<Vec2>& path)
{
    const Ref<Platform> from = GetPlatformByPosition(start);
    const Ref<Platform> to = GetPlatformByPosition(end);
    if (!from || !to)
        return true;
    const Footing atStart(*from, start);
    const Footing atEnd(*to, end);
    if (from == to) {
        WalkWithinIsland(atStart, atEnd, path);
        path.push_back(end);
        return true;
    }

    const std::optional<Route> route = GetAstarPath(from->Row(), from->Col(), to->Row(), to->Col());
    if (!route)
        return false;
    Cell previous{from->Col(), from->Row()};
    for (const Cell cell : *route) {
        for (const Vec2 point :
             FindBridgeMovePath(previous.y, previous.x, cell.y, cell.x, cell == route->front(), start))
            path.push_back(point);
        previous = cell;
    }

    if (atStart.IsAtGate())
        TrimStart(atStart, from->GetPlatformDir(GetPlatformByRowCol(route->front().y, route->front().x)), path);
    if (atEnd.IsAtGate() && path.size() >= 2 && to->GetNearestDoor(path.back())->GetDir() == atEnd.side)
        path.pop_back();
    if (from->IsConnected(to) && atStart.IsAtGate() && atEnd.side == Tools::Inversed(atStart.side))
        path.clear();
    path.push_back(end);
    return true;
}

std::vector<Vec2> IslandManager::FindBridgeMovePath(int startRow, int startCol, int endRow, int endCol,
                                                    bool isFirstStep, Vec2 start) const
{
    const Ref<Platform> from = GetPlatformByRowCol(startRow, startCol);
    const Ref<Platform> to = GetPlatformByRowCol(endRow, endCol);
    if (!from || !to)
        return {};

    // By Dir: from a gate to the point inside it that a walker heads for.
    constexpr std::array<Vec2, 4> kInsideGate{{{0, -0.25f}, {0, 0.5f}, {0.25f, 0}, {-0.25f, 0}}};
    const Dir side = from->GetPlatformDir(to);
    const Vec2 lane =
        startRow != endRow ? Vec2{Random::Between(-0.5f, 0.5f), 0} : Vec2{0, Random::Between(-0.5f, 0.35f)};
    const Vec2 gate = from->GetDoorPosition(side);
    const Vec2 inside = kInsideGate.at(static_cast<std::size_t>(side));
    const bool isPastAlready = isFirstStep && Dot(start - (gate + inside), inside) < 0;
    return {gate + lane + (isPastAlready ? Vec2{} : inside), to->GetDoorPosition(Tools::Inversed(side)) + lane};
}

Vec2 IslandManager::GetBoundPosition(Vec2 current, Vec2 wanted) const
{
    constexpr float kFromTheEdge = 0.1f;
    if (Physics::FirstAt(wanted, kGround))
        return wanted;
    const std::optional<LineHit> edge = Physics::FirstHitOnLine(wanted, current, kGround);
    return edge ? edge->point + (current - wanted).Normalized() * kFromTheEdge : current;
}
