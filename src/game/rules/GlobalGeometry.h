#pragma once

#include "engine/core/Math.h"

class Node;
class Tween;

// Angles, turns and neighbours on the screen and the grid, and stopping a tween.
namespace Global {

// The direction of from - to in degrees, plus the offset; a negative result is raised by 360.
float VectorAngle(Vec2 from, Vec2 to, float offset);
// About the screen's axis.
Vec2 RotateRound(Vec2 point, Vec2 center, float angle);
// Strictly inside the rectangle that is centred on the frame and turned with it.
bool CheckPositionInRotationRect(Vec2 point, float width, float height, const Node& frame, bool useLocal);
bool IsNear(int row1, int col1, int row2, int col2);

// Stops a running tween without completing it, and forgets it.
void KillTween(Tween& tween);

} // namespace Global
