// Plays a score on FluidSynth's instruments and records it as a mastered stereo clip.
#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Waveform.h"

namespace bake {

Waveform Perform(const Score& score);

} // namespace bake
