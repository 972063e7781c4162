/*
 * Dresses a level as it is created, from nothing but its path points. Each join gets one stretched
 * copy of the road template, and props too near a road or a castle are switched off rather than
 * destroyed. Both kinds of clearing share one distance test against a segment.
 */
#include "game/castle/LevelScenery.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/castle/Castle.h"
#include "game/castle/PathMgr.h"

#include <algorithm>

REGISTER_COMPONENT(castle::LevelScenery);

namespace castle {
namespace {

constexpr float kRoadClearance = 84;
constexpr float kCastleClearance = 140;
// A prop stands on its foot, and covers what lies above that.
constexpr Vec2 kPropMiddle{0, 24};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 way = to - from;
    // The nearest point is found by projecting onto the segment. A castle passes the same point
    // for both ends, so its reach becomes a radius.
    return Distance(point, Math::Lerp(from, to, Math::Fraction(Dot(point - from, way), way.SqrLength())));
}

} // namespace

void LevelScenery::Bind(Binder& bind)
{
    BIND_REQUIRED(roadTemplate, vergeColor, roadColor, props);
}

void LevelScenery::OnCreate()
{
    std::vector<Ref<PathPoint>> done;
    for (const Ref<PathPoint>& point : node->GetAllInSubtree<PathPoint>()) {
        const Vec2 here = point->node->Position();
        if (point->Get<Castle>())
            ClearProps(here, here, kCastleClearance);
        for (const Ref<PathPoint>& other : point->connectedPoints) {
            // Joins are listed at both ends, so a road is laid only from the end visited first.
            // For A and B, A lays it, and B then finds A in the done list.
            if (std::ranges::count(done, other) == 0)
                LayRoad(here, other->node->Position());
        }
        done.push_back(point);
    }
}

void LevelScenery::LayRoad(Vec2 from, Vec2 to) const
{
    const Ref<Node> road = roadTemplate.Make(node);
    road->SetPosition((from + to) / 2);
    road->SetLocalRotation((to - from).Angle());
    // The layer's own width is kept as overhang, and the distance is divided by the scale because
    // the width is in the road's units. With width 20, distance 300 and scale 1.5 it becomes 220.
    for (const Ref<Node>& layer : road->Children())
        layer->SetWidth(layer->Size().x + Distance(from, to) / road->Scale().x);
    road->Child(0)->Get<SpriteRenderer>()->SetColor(vergeColor);
    road->Child(1)->Get<SpriteRenderer>()->SetColor(roadColor);
    ClearProps(from, to, kRoadClearance);
}

void LevelScenery::ClearProps(Vec2 from, Vec2 to, float reach) const
{
    for (const Ref<Node>& prop : props->Children()) {
        if (DistanceToSegment(prop->Position() + kPropMiddle, from, to) < reach)
            prop->SetActive(false);
    }
}

} // namespace castle
