#pragma once

#include "engine/core/Math.h"

class Node;

// Between the screen, in canvas pixels, and nodes wherever they stand: on a screen canvas or in the world.
namespace UiSpace {

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

// The box around the target's rectangle, in the space of another node of the same canvas.
Rect RelativeRect(const Node& space, const Node& target);
// The same around the rectangles of its active descendants too.
Rect RelativeBounds(const Node& space, const Node& target);

} // namespace UiSpace
