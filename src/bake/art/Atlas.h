#pragma once

#include "bake/art/SpriteRenderer.h"

namespace bake {

// Pages are at most this wide and high, unless a sprite is larger.
inline constexpr int kPageSide = 2048;
// The game shares one texture among the sheets of up to a megapixel, and gives a larger one a texture of its own.
inline constexpr int kSharedPageSide = 1024;

// Packs sprites into as few pages of at most `pageSide` a side as will hold them; equal pictures are stored once.
// Gives the pages, and last the sprites' share of the index.
Outputs PackAtlas(const std::string& name, std::vector<RenderedSprite> sprites, int pageSide = kPageSide);

} // namespace bake
