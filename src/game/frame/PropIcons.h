#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "game/rules/PropType.h"

#include <vector>

// The icons of the reward kinds, one list for each PropIconType.
struct PropIcons {
    // A kind that has no icon gets the gold's.
    Sprite GetIcon(int propId, PropIconType iconType) const;

    std::vector<Sprite> imgs;
    std::vector<Sprite> imgs1;
    std::vector<Sprite> imgs2;
    std::vector<Sprite> imgs3;

    FIELDS(imgs, imgs1, imgs2, imgs3)
};
