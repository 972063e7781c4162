#pragma once

#include "bake/Workshop.h"

namespace bake {

// Turns every sheet and unit into atlases, clips and anchor points, with one index of all sprites.
Outputs BakeArt(const Workshop& workshop);

} // namespace bake
