/*
 * Turns the shapes of colliders into world outlines and tells Physics when a collider comes and
 * goes. Each kind builds an outline around its node's origin and passes it through InWorld.
 * Nothing is cached: an outline is worked out from the node's transform at each call, so callers
 * that need it often should keep it for the step. The parsers check layers and corners as fields
 * are read.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"

#include <algorithm>

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

namespace {

Outline InWorld(Outline outline, const Collider& collider)
{
    const Affine& toWorld = collider.node->ToWorld();
    for (int i = 0; i < outline.count; ++i)
        outline.points[i] = toWorld.Apply(outline.points[i] + collider.offset);
    // A circle of radius 0.5 under scales of 2 and 3 gets radius 1.5. Polygons have radius 0 and
    // keep it.
    outline.radius *= std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
    return outline;
}

} // namespace

void ParseField(LayerSet& field, const FieldText& text)
{
    std::vector<int> layers;
    ParseField(layers, text);
    // A new set holds all layers, so it is emptied before the listed ones are added.
    field.bits = 0;
    for (const int layer : layers) {
        // The default set has all 32 bits, so Has is false just for numbers outside 0 to 31.
        if (!LayerSet().Has(layer))
            text.Fail("is not a list of layers from 0 to 31");
        field.bits |= LayerSet::Only(layer).bits;
    }
}

void ParseField(Outline& field, const FieldText& text)
{
    std::vector<Vec2> corners;
    ParseField(corners, text);
    // Counted before the copy, since the array has room for 8 corners.
    if (corners.size() < 3 || corners.size() > Outline::kMostPoints)
        text.Fail("does not have 3 to 8 corners");
    std::ranges::copy(corners, field.points);
    field.count = static_cast<int>(corners.size());
    if (!Geometry::IsConvex(field))
        text.Fail("is not convex");
}

Rect Outline::Bounds() const
{
    // A Rect is a corner and a size: a circle at (3, 1) of radius 0.5 starts at (2.5, 0.5) and
    // measures 1 by 1.
    Rect bounds{points[0] - Vec2::All(radius), Vec2::All(2 * radius)};
    for (int i = 1; i < count; ++i)
        bounds = bounds.Including(points[i]);
    return bounds;
}

void Collider::Bind(Binder& bind)
{
    BIND_FIELDS(offset, priority, isSensor, meets);
}

bool Collider::Contains(Vec2 worldPoint) const
{
    return Geometry::Contains(WorldOutline(), worldPoint);
}

void Collider::OnEnabled()
{
    Physics::Add(*this);
}

void Collider::OnDisabled()
{
    Physics::Remove(*this);
}

void BoxCollider::Bind(Binder& bind)
{
    Collider::Bind(bind);
    BIND_FIELDS(boxSize);
}

Outline BoxCollider::WorldOutline() const
{
    const Vec2 half = boxSize / 2;
    return InWorld({{-half, {half.x, -half.y}, half, {-half.x, half.y}}, 4}, *this);
}

void CircleCollider::Bind(Binder& bind)
{
    Collider::Bind(bind);
    BIND_FIELDS(radius);
}

Outline CircleCollider::WorldOutline() const
{
    return InWorld({{}, 1, radius}, *this);
}

void PolygonCollider::Bind(Binder& bind)
{
    Collider::Bind(bind);
    BIND_REQUIRED(points);
}

Outline PolygonCollider::WorldOutline() const
{
    return InWorld(points, *this);
}
