/*
 * Answers questions about outlines by building Box2D shapes that last for one call. Outlines are
 * already in world coordinates, so the tests place both shapes with the identity transform. An
 * outline without area yields a null shape, which each test must check for before use and which
 * counts as meeting nothing.
 */
#include "engine/physics/Geometry.h"

#include "engine/physics/Collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace {

static_assert(Outline::kMostPoints <= b2_maxPolygonVertices);

const b2Transform kInPlace(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToBox2d(Vec2 vector)
{
    return {vector.x, vector.y};
}

// Positive where the outline turns left.
float TurnAt(const Outline& polygon, int corner)
{
    const Vec2 here = polygon.points[corner];
    // Adding count first keeps the index from going negative at corner 0.
    const Vec2 in = here - polygon.points[(corner + polygon.count - 1) % polygon.count];
    const Vec2 out = polygon.points[(corner + 1) % polygon.count] - here;
    // The cross product of the edges in and out. For corners (0, 0), (2, 0), (1, 1), corner 1 has
    // edges (2, 0) and (-1, 1) and gives 2, a left turn.
    return in.x * out.y - in.y * out.x;
}

class Shape {
public:
    explicit Shape(const Outline& outline)
    {
        if (outline.count == 1 && outline.radius > 0)
            MakeCircle(outline);
        else if (outline.count >= 3 && std::abs(TurnAt(outline, 0)) > 0)
            MakePolygon(outline);
    }
    // The pointer refers to a member of the same object, so a copy would point into the original.
    Shape(const Shape&) = delete;

    // Null without area.
    const b2Shape* shape = nullptr;

private:
    void MakeCircle(const Outline& outline)
    {
        circle.m_p = ToBox2d(outline.points[0]);
        circle.m_radius = outline.radius;
        shape = &circle;
    }

    // Not through Set, which aborts on a tiny polygon and gives every polygon a skin.
    void MakePolygon(const Outline& outline)
    {
        const int count = outline.count;
        // Box2D wants corners counterclockwise. A node with a mirroring scale reverses them, so
        // they are then read backwards.
        const bool isClockwise = TurnAt(outline, 0) < 0;
        for (int i = 0; i < count; ++i)
            polygon.m_vertices[i] = ToBox2d(outline.points[isClockwise ? count - 1 - i : i]);
        for (int i = 0; i < count; ++i) {
            // The edge turned right by a quarter points outwards: (2, 0) along the bottom becomes
            // (0, -2), then (0, -1).
            polygon.m_normals[i] = b2Cross(polygon.m_vertices[(i + 1) % count] - polygon.m_vertices[i], 1.0f);
            polygon.m_normals[i].Normalize();
        }
        polygon.m_count = count;
        polygon.m_radius = 0;
        shape = &polygon;
    }

    b2CircleShape circle;
    b2PolygonShape polygon;
};

} // namespace

bool Geometry::IsConvex(const Outline& polygon)
{
    for (int i = 0; i < polygon.count; ++i) {
        // All turns must share the sign of the first. A straight corner or a doubled point gives 0
        // and fails too.
        if (TurnAt(polygon, i) * TurnAt(polygon, 0) <= 0)
            return false;
    }
    return true;
}

bool Geometry::Contains(const Outline& outline, Vec2 point)
{
    const Shape made(outline);
    return made.shape != nullptr && made.shape->TestPoint(kInPlace, ToBox2d(point));
}

bool Geometry::Overlap(const Outline& a, const Outline& b)
{
    const Shape first(a);
    const Shape second(b);
    return first.shape != nullptr && second.shape != nullptr &&
           b2TestOverlap(first.shape, 0, second.shape, 0, kInPlace, kInPlace);
}

std::optional<float> Geometry::Cast(const Outline& outline, Vec2 from, Vec2 to)
{
    const Shape made(outline);
    if (made.shape == nullptr)
        return std::nullopt;
    // Box2D's ray cast reports no hit for a ray that starts inside a shape, so that case is
    // answered first.
    if (made.shape->TestPoint(kInPlace, ToBox2d(from)))
        return 0;
    b2RayCastOutput hit{};
    // The 1 limits the ray to the stretch between the two points.
    if (made.shape->RayCast(&hit, {ToBox2d(from), ToBox2d(to), 1}, kInPlace, 0))
        return hit.fraction;
    return std::nullopt;
}
