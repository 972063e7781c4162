// The bake's step for sound: each recipe and each score under assets/sound becomes Sounds/<name>.wav.
#pragma once

#include "bake/Workshop.h"

namespace bake {

Outputs BakeSounds(const Workshop& workshop);

} // namespace bake
