#pragma once

#include "game/ui/BasePage.h"

// The task of a stage group.
// TODO(#8): everything but its parameter.
class StageTaskPage : public BasePage {
public:
    struct Param {
        int id = 0;
        bool isCollect = false;
        Action onClose;
    };
};
