#pragma once

#include "bake/art/Picture.h"
#include "bake/art/SheetPlan.h"
#include "engine/core/SpriteIndex.h"

namespace bake {

// A trimmed sprite that has no place in an atlas yet.
struct RenderedSprite {
    std::vector<std::string> paths;
    SpriteRecord record;
    Picture picture;
};

RenderedSprite RenderSprite(const SpritePlan& plan);

// Differs for plans that give different sprites.
std::string RenderInputs(const std::vector<SpritePlan>& plans);

} // namespace bake
