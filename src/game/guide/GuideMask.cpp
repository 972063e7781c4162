#include "game/guide/GuideMask.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GuideMask);

namespace {

constexpr float kWiderThanTheScreen = 3000;
constexpr float kCloseInSeconds = 0.7f;
constexpr float kResetSeconds = 1;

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
    Tweens::Fade(Ref(this), toAlpha, seconds).SetClock(TweenClock::Frame);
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
    // A frame: the corners of the screen, then those of the hole, each clockwise from the top left.
    for (const Rect& rect : {node->LocalRect(), areaRect}) {
        for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}})
            mesh.AddVertex(rect.min + rect.size * corner);
    }
    constexpr int kCorners = 4;
    for (int outer = 0; outer < kCorners; ++outer) {
        const int next = (outer + 1) % kCorners;
        mesh.AddTriangle(kCorners + outer, outer, next);
        mesh.AddTriangle(kCorners + outer, next, kCorners + next);
    }
}
