#pragma once

#include "bake/art/Picture.h"
#include "engine/core/SpriteIndex.h"

namespace bake {

// The parts of a large picture that show, those that are opaque apart, in squares of a few pixels joined into
// rectangles; none when drawing it whole costs about as much. A tiling one that is opaque throughout is one part. The
// parts of an `isBlended` one are all blended.
SpriteCover CoverOf(const Picture& picture, bool repeat, bool isBlended);

} // namespace bake
