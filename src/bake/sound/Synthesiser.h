// Turns a recipe into a mastered mono clip. The same recipe always gives the same samples.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Waveform.h"

namespace bake {

Waveform Synthesise(const Recipe& recipe);

} // namespace bake
