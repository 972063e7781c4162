#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

// The anchor points of one look of a unit, in world units from its feet.
struct RoleProp {
    Vec2 headPos;
    Vec2 emitPos;
    Vec2 shadowPos;
    Vec2 shadowScale;

    FIELDS(headPos, emitPos, shadowPos, shadowScale)
};
