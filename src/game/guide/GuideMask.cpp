#include "game/guide/GuideMask.h"

#include "engine/scene/Binder.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(GuideMask);

namespace {

constexpr float kWiderThanTheScreen = 3000;
constexpr float kCloseInSeconds = 0.7f;
constexpr float kResetSeconds = 1;
// The rectangular hole is rounded like the buttons it shows.
constexpr float kHoleCornerRadius = 16;
constexpr int kHoleCornerSteps = 6;

} // namespace

void GuideMask::OnCreate()
{
    initColor = color;
    SetCircle({}, 0);
    SetRect({});
}

void GuideMask::SetArean(const Rect& area, MaskType holeShape, MaskType touchShape)
{
    maskType = holeShape;
    touchMaskType = touchShape;
    areaRect = area;
    material = holeShape == MaskType::Rect ? Material::Default : Material::CircleHole;
    SetMeshDirty();
    if (holeShape == MaskType::Rect)
        SetRect(area);
    else if (holeShape == MaskType::Circle)
        SetCircle(area.Center(), area.size.Length() * 0.5f);
}

void GuideMask::SetCircle(Vec2 center, float newRadius)
{
    centerPos = center;
    radius = newRadius;
    color = initColor.WithAlpha(0);
    materialSettings.holeCenter = center;
    materialSettings.holeRadius = kWiderThanTheScreen;
    Animate(radius, initColor.a, kCloseInSeconds);
}

void GuideMask::SetRect(const Rect& area)
{
    // The last reset may still be fading, and would take the dimming with it.
    Tweens::KillAll(this);
    color = initColor;
    areaRect = area;
    SetMeshDirty();
}

void GuideMask::MoveHole(Vec2 offset)
{
    areaRect.min += offset;
    centerPos += offset;
    materialSettings.holeCenter = centerPos;
    SetMeshDirty();
}

void GuideMask::ResetMask()
{
    radius = kWiderThanTheScreen;
    Animate(radius, 0, kResetSeconds);
}

void GuideMask::Animate(float toRadius, float toAlpha, float seconds)
{
    Tweens::KillAll(this);
    Tweens::Value(
        this, [this] { return materialSettings.holeRadius; },
        [this](float value) { materialSettings.holeRadius = value; }, toRadius, seconds)
        .SetClock(TweenClock::Frame);
    Tweens::ToAlpha(Ref(this), toAlpha, seconds).SetClock(TweenClock::Frame);
}

bool GuideMask::CatchesTouch(Vec2 screenPoint) const
{
    if (touchBlockType != TouchBlockType::OutMask)
        return touchBlockType == TouchBlockType::All;
    if (maskType == MaskType::None)
        return false;
    const Vec2 point = node->WorldToLocal(screenPoint);
    return touchMaskType == MaskType::Rect ? !areaRect.Contains(point)
                                           : (point - centerPos).SqrLength() >= radius * radius;
}

void GuideMask::BuildMesh(Mesh& mesh) const
{
    if (maskType != MaskType::Rect) {
        Graphic::BuildMesh(mesh);
        return;
    }
    // A frame between the corners of the screen and a hole with rounded corners, both clockwise from the top left.
    // Each corner of the hole is fanned to the screen's corner on its side, and the straight edges between them are
    // quads.
    constexpr int kCorners = 4;
    const Rect screen = node->LocalRect();
    for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}})
        mesh.AddVertex(screen.min + screen.size * corner);

    const float cornerRadius = std::min({kHoleCornerRadius, areaRect.size.x * 0.5f, areaRect.size.y * 0.5f});
    const Vec2 inset{cornerRadius, cornerRadius};
    const Rect centres{areaRect.min + inset, areaRect.size - inset * 2};
    int previousLast = -1;
    int firstOfAll = -1;
    for (int outer = 0; outer < kCorners; ++outer) {
        const Vec2 centre =
            centres.min + centres.size * std::array{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}[outer];
        const float startDegrees = 180.0f - 90.0f * static_cast<float>(outer);
        int previous = -1;
        for (int step = 0; step <= kHoleCornerSteps; ++step) {
            const float degrees = startDegrees - 90.0f * static_cast<float>(step) / kHoleCornerSteps;
            const int point = mesh.AddVertex(centre + Vec2::FromAngle(degrees) * cornerRadius);
            if (previous >= 0)
                mesh.AddTriangle(previous, outer, point);
            else if (previousLast >= 0)
                BridgeEdge(mesh, previousLast, outer - 1, outer, point);
            else
                firstOfAll = point;
            previous = point;
        }
        previousLast = previous;
    }
    BridgeEdge(mesh, previousLast, kCorners - 1, 0, firstOfAll);
}

void GuideMask::BridgeEdge(Mesh& mesh, int holeFrom, int screenFrom, int screenTo, int holeTo)
{
    mesh.AddTriangle(holeFrom, screenFrom, screenTo);
    mesh.AddTriangle(holeFrom, screenTo, holeTo);
}
