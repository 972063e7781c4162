#pragma once

#include "engine/tween/Tween.h"

// Runs `there`, then `back`, both at an even pace, for as long as the owner lives.
inline Tween LoopBackAndForth(Owner owner, Tween there, Tween back)
{
    return Tweens::Sequence(owner)
        .Append(there.SetEase(Ease::Linear))
        .Append(back.SetEase(Ease::Linear))
        .SetLoops(Tween::kForever);
}
