#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"

// Whether a shape is a mask, is seen only inside the masks, or has nothing to do with them.
enum class Stencil { Ignore, Write, Inside };

// How a mesh is coloured.
struct Paint {
    Color color;
    Material material = Material::Default;
    MaterialSettings settings;
    Stencil stencil = Stencil::Ignore;
};
