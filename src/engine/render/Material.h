#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

// How a picture's colours are treated. White and Red are hit flashes. The last two read MaterialSettings.
NAMED_ENUM(Material, Default, Gray, White, Red, GlowRed, Stone, Additive, CircleHole, Dissolve);

struct MaterialSettings {
    // CircleHole: the circle that is left out, in the node's own space.
    Vec2 holeCenter;
    float holeRadius = 0;
    // Dissolve: from 0, whole, to 1, gone.
    float dissolve = 0;
};
