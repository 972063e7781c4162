#pragma once

#include "bake/art/SpriteRenderer.h"

namespace bake {

// Packs sprites into as few small pages as will hold them; equal pictures are stored once. Gives the pages, and last
// the sprites' share of the index.
Outputs PackAtlas(const std::string& name, std::vector<RenderedSprite> sprites);

} // namespace bake
