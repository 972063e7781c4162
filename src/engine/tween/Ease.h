#pragma once

#include "engine/core/Enum.h"

// How a tween's progress bends. Unset stands for the default of the tween's kind.
NAMED_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InExpo,
           InBack, OutBack);

// Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float progress);
