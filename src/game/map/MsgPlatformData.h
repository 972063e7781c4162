#pragma once

#include "engine/core/Ref.h"

class Platform;

// The datum of MsgClickPlatform: the island whose flag was tapped.
struct MsgPlatformData {
    int row = 0;
    int col = 0;
    Ref<Platform> otherPlatform;
};
