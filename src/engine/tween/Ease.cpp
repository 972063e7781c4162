/*
 * Bends a tween's progress along the chosen curve. The ends are settled first, since a formula may
 * miss them: InExpo would give about 0.001 at 0.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

float Eased(Ease ease, float t)
{
    constexpr float kOvershoot = 1.70158f;
    if (t <= 0 || t >= 1)
        return Math::ClampUnit(t);

    // Turns an In curve into its Out curve: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto mirrored = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Math::kPi / 2);
    case Ease::OutSine:
        return mirrored(Ease::InSine);
    case Ease::InOutSine:
        return (1 - std::cos(t * Math::kPi)) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
        return mirrored(Ease::InQuad);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return mirrored(Ease::InCubic);
    case Ease::InExpo:
        return std::exp2(10 * (t - 1));
    case Ease::InBack:
        // Dips below 0 early on, to about -0.046 at 0.2, so callers must not expect results within
        // 0 to 1.
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
        return mirrored(Ease::InBack);
    }
    return t;
}
