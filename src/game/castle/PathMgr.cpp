/*
 * Turns the graph of road points into the positions a tank drives through. Search spreads out from
 * the start through a queue and leaves back links on the points. GetPath follows these from the
 * target to the start and reverses them, and RouteAlong picks a gate or the centre at each point.
 * The start must hold a castle, because its owner decides which castles may be passed.
 */
#include "game/castle/PathMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "game/castle/Castle.h"

#include <algorithm>
#include <cmath>
#include <queue>

REGISTER_COMPONENT(castle::PathPoint);
REGISTER_COMPONENT(castle::PathMgr);

namespace castle {
namespace {

using Points = std::vector<Ref<PathPoint>>;

// Headings, in radians.
constexpr float kStraightDown = -Math::kPi / 2;
constexpr float kRightGateLimit = -Math::kPi / 50;
constexpr float kLeftGateLimit = -2.8274333f;

// Leaves a trail of lastSearchPoint from the target back to the start.
bool Search(Ref<PathPoint> start, Ref<PathPoint> target)
{
    std::queue<Ref<PathPoint>> waiting;
    Points visited;
    target->lastSearchPoint = nullptr;
    for (waiting.push(start); !waiting.empty(); waiting.pop()) {
        const Ref<PathPoint> point = waiting.front();
        // The target is looked for among the neighbours before any passing test, so an enemy
        // castle can be the goal although it could not be driven through.
        if (std::ranges::count(point->connectedPoints, target) > 0) {
            target->lastSearchPoint = point;
            Log::Debug("找到了");
            return true;
        }
        for (const Ref<PathPoint>& next : point->connectedPoints) {
            if (std::ranges::count(visited, next) == 0 && next->CanPassFromPoint(*start)) {
                next->lastSearchPoint = point;
                waiting.push(next);
            }
        }
        visited.push_back(point);
    }
    return false;
}

Route RouteAlong(const Points& chain)
{
    Route route;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Ref<PathPoint> next = i + 1 < chain.size() ? chain[i + 1] : nullptr;
        // Start and target differ, so the chain has at least two points and the first one has the
        // next that GetPoint needs.
        route.push_back(chain[i]->GetPoint(route, next));
        // A castle on the way is entered by its gate and then crossed at its centre, from which
        // the next heading is measured. The first and last castles get only their one point.
        if (i > 0 && next && chain[i]->ownCastle)
            route.push_back(chain[i]->node->Position());
    }
    return route;
}

} // namespace

void PathPoint::Bind(Binder& bind)
{
    BIND_REQUIRED(connectedPoints);
    BIND_FIELDS(downLeftTf, downRightTf);
}

void PathPoint::OnCreate()
{
    ownCastle = Get<Castle>();
}

bool PathPoint::CanPassFromPoint(const PathPoint& start) const
{
    // Points without a castle are open to both sides.
    return !ownCastle || ownCastle->ownState == start.ownCastle->ownState;
}

Vec2 PathPoint::GetPoint(const Route& chosen, Ref<PathPoint> next) const
{
    const Vec2 here = node->Position();
    // An empty route means that this is the first point, which is left towards the next one. Later
    // points are entered from the last position chosen, which may itself be a gate.
    const Ref<Node> gate =
        chosen.empty() ? GateToLeaveBy(next->node->Position() - here) : GateToEnterBy(here - chosen.back());
    return gate ? gate->Position() : here;
}

Ref<Node> PathPoint::GateToLeaveBy(Vec2 heading) const
{
    const float angle = std::atan2(heading.y, heading.x);
    // The right gate serves headings from just right of straight down to 3.6 degrees below level,
    // the left one those down to -162 degrees. (1, -1) is -45 degrees and takes the right gate.
    // Upward, near-level or exactly downward headings use the centre.
    if (angle > kStraightDown && angle < kRightGateLimit)
        return downRightTf;
    return angle > kLeftGateLimit && angle < kStraightDown ? downLeftTf : nullptr;
}

Ref<Node> PathPoint::GateToEnterBy(Vec2 heading) const
{
    if (heading.y <= 0 || heading.x == 0)
        return nullptr;
    // Only upward headings use a gate, on the side the tank comes from: (3, 4) arrives from the
    // lower left, so it takes the left one.
    return heading.x > 0 ? downLeftTf : downRightTf;
}

std::optional<Route> PathMgr::GetPath(Ref<PathPoint> start, Ref<PathPoint> target) const
{
    if (start == target || !Search(start, target))
        return std::nullopt;
    // The links live on the shared points and the next search overwrites them, so they are read
    // out at once.
    Points chain{target};
    while (chain.back() != start)
        chain.push_back(chain.back()->lastSearchPoint);
    std::ranges::reverse(chain);
    return RouteAlong(chain);
}

} // namespace castle
