#pragma once

#include "engine/tween/Tween.h"

// Runs `there`, then `back`, both at an even pace, for as long as the owner lives.
inline Tween LoopBackAndForth(Owner owner, Tween there, Tween back)
{
    return Tweens::Sequence(owner)
        .Then(there.SetEasing(Ease::Linear))
        .Then(back.SetEasing(Ease::Linear))
        .SetRounds(Tween::kForever);
}
