#pragma once

#include "game/rules/PropType.h"
#include "game/ui/BasePage.h"

// Plays the opening of a box whose rewards have been granted.
// TODO(#8): everything but its parameter.
class OpenBoxPage : public BasePage {
public:
    struct Param {
        int boxIndex = 0;
        Vec2 worldPos;
        std::vector<RewardInfo> rewards;
    };
};
