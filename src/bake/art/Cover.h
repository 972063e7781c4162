#pragma once

#include "bake/art/Picture.h"
#include "engine/core/SpriteIndex.h"

namespace bake {

// The parts of a large picture that show, those that are opaque apart, in squares of a few pixels joined into
// rectangles; none when drawing it whole costs about as much. A tiling one that is opaque throughout is one part. Of a
// picture beneath another, the parts are all blended: opaque ones apart would split its draw calls from those of what
// is drawn around it, for pixels that the picture above hides anyway.
SpriteCover CoverOf(const Picture& picture, bool repeat, bool isBeneath);

} // namespace bake
