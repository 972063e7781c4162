/*
 * Works out angles, rotated points and hit tests in degrees, with CheckPositionInRotationRect
 * built on RotateRound.
 */
#include "game/rules/GlobalGeometry.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <utility>

float Global::VectorAngle(Vec2 from, Vec2 to, float offset)
{
    const Vec2 direction = (from - to).Normalized();
    const float angle = std::atan2(direction.y, direction.x) * Math::kRadToDeg + offset;
    return angle < 0 ? angle + 360 : angle;
}

Vec2 Global::RotateRound(Vec2 point, Vec2 center, float angle)
{
    // The point is taken relative to the centre, turned there, and moved back by the transform's
    // translation.
    return Affine::From(center, angle, Vec2::All(1)).Apply(point - center);
}

bool Global::CheckPositionInRotationRect(Vec2 point, float width, float height, const Node& frame, bool useLocal)
{
    const float angle = useLocal ? frame.LocalRotation() : frame.Rotation();
    Log::Debug("CheckPositionInRotationRect = " + ToText(angle));
    // Turning the point back by the frame's angle allows a plain comparison along the axes. For a
    // 100 by 20 frame turned by 90 degrees, a point 40 above the centre ends up 40 along the
    // width, and is inside.
    const Vec2 offset = RotateRound(point, frame.Position(), -angle) - frame.Position();
    return std::abs(offset.x) < width / 2 && std::abs(offset.y) < height / 2;
}

bool Global::IsNear(int row1, int col1, int row2, int col2)
{
    return std::abs(row1 - row2) + std::abs(col1 - col2) == 1;
}

void Global::KillTween(Tween& tween)
{
    // The caller's handle is emptied before Kill runs, so it no longer refers to the tween being
    // stopped.
    if (tween.IsActive())
        std::exchange(tween, {}).Kill();
}
