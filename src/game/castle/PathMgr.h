#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace castle {

class Castle;

// The world positions that a tank drives through.
using Route = std::vector<Vec2>;

// A bend or a crossing of the roads, or the place of a castle on them.
class PathPoint : public Component {
public:
    void Bind(Binder& bind) override;

    // Tanks pass only the castles of their own side.
    bool CanPassFromPoint(const PathPoint& start) const;
    // Where a route touches this point: at the gate that faces the way, if there is one. `next` is needed only by the
    // route's first point.
    Vec2 GetPoint(const Route& chosen, Ref<PathPoint> next) const;

    // Every join is listed at both its ends.
    std::vector<Ref<PathPoint>> connectedPoints;
    Ref<Castle> ownCastle;
    Ref<PathPoint> lastSearchPoint;

private:
    void OnCreate() override;
    Ref<Node> GateToLeaveBy(Vec2 heading) const;
    Ref<Node> GateToEnterBy(Vec2 heading) const;

    Ref<Node> downLeftTf;
    Ref<Node> downRightTf;
};

// Finds the way from one castle to another, over as few road points as it can.
class PathMgr : public Component {
public:
    static inline Ref<PathMgr> Instance;

    void AddPoint(Ref<PathPoint> point) { pointsList.push_back(point); }
    void ClearAllPoints() { pointsList.clear(); }
    // None when every way is barred.
    std::optional<Route> GetPath(Ref<PathPoint> start, Ref<PathPoint> target) const;

private:
    void OnCreate() override { Instance = this; }

    std::vector<Ref<PathPoint>> pointsList;
};

} // namespace castle
