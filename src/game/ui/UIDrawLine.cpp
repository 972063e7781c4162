/*
 * Builds a flat band of triangles along a curve. BuildMesh samples Evaluate at even steps of time
 * and puts two vertices at each point, half the width to either side.
 */
#include "game/ui/UIDrawLine.h"

#include "engine/scene/Binder.h"

#include <algorithm>

REGISTER_COMPONENT(UIDrawLine);

void UIDrawLine::Bind(Binder& bind)
{
    Graphic::Bind(bind);
    BIND_FIELDS(lineSprite, lineWidth, perSegDist, segments, curve);
}

float UIDrawLine::Evaluate(float time) const
{
    // The first key later than `time`. Outside the keys the nearest end's value holds.
    const auto next = std::ranges::upper_bound(curve, time, {}, &Vec2::x);
    if (next == curve.begin() || next == curve.end())
        return next == curve.begin() ? curve.front().y : curve.back().y;
    const Vec2 last = *(next - 1);
    const float t = (time - last.x) / (next->x - last.x);
    // Eases between keys: with the default ones, time 50 gives t = 0.25, a weight of 0.15625 and a
    // value of 31.25.
    return Math::Lerp(last.y, next->y, t * t * (3 - 2 * t));
}

void UIDrawLine::BuildMesh(Mesh& mesh) const
{
    if (curve.empty())
        return;
    Vec2 from;
    float length = 0;
    const auto addPair = [&](Vec2 point, Vec2 left) {
        mesh.AddVertex(point + left, {0, length / perSegDist});
        mesh.AddVertex(point - left, {1, length / perSegDist});
    };
    for (int i = 1; i < segments; ++i) {
        const float time = curve.back().x * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 to{time, Evaluate(time)};
        const Vec2 direction = (to - from).Normalized();
        const Vec2 left = Vec2{-direction.y, direction.x} * (0.5f * lineWidth);
        if (i == 1)
            addPair(from, left);
        length += Distance(from, to);
        addPair(to, left);

        // Pair k holds vertices 2k and 2k + 1, so i = 3 joins 4 to 7. This counts from an empty
        // mesh.
        const int first = 2 * (i - 1);
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 1, first + 2, first + 3);
        from = to;
    }
}
