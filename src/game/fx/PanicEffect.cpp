/*
 * Shows a sprite's parent and blinks the sprite a set number of times, or hides it and ends the
 * blinking.
 */
#include "game/fx/PanicEffect.h"

#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kHalfBlinkSeconds = 0.15f;
constexpr int kBlinkCount = 5;

} // namespace

void PanicEffect::ShowPanicSpr(bool isShown, Action onComplete)
{
    sprPanic->node->Parent()->SetActive(isShown);
    StopAllTween();
    if (!isShown)
        return;
    // Five rounds of 0.15 s out and 0.15 s in take 1.5 s.
    tweecPanic1 = Tweens::Sequence(sprPanic)
                      .Then(Tweens::ToAlpha(sprPanic, 0, kHalfBlinkSeconds))
                      .Then(Tweens::ToAlpha(sprPanic, 1, kHalfBlinkSeconds))
                      .SetRounds(kBlinkCount)
                      .OnDone(std::move(onComplete));
}
