#pragma once

#include "engine/core/SpriteIndex.h"

#include <memory>

class Texture;

// What stands behind a Sprite: a rectangle of a baked sheet, or a picture taken while the game runs.
struct SpriteSource {
    SpriteRecord record;
    std::string name;
    // Counts the sheets from 0.
    int sheet = 0;
    std::shared_ptr<Texture> picture;
};
