#pragma once

#include "engine/core/Math.h"

#include <optional>

struct Outline;

// The tests between shapes. A shape without area, as under a scale of 0, meets nothing.
namespace Geometry {

bool IsConvex(const Outline& polygon);
bool Contains(const Outline& outline, Vec2 point);
bool Overlap(const Outline& a, const Outline& b);
// The fraction of the line that lies before the shape: 0 when it starts inside.
std::optional<float> Cast(const Outline& outline, Vec2 from, Vec2 to);

} // namespace Geometry
