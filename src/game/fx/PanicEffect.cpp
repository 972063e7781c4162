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
    tweecPanic1 = Tweens::Sequence(sprPanic)
                      .Append(Tweens::Fade(sprPanic, 0, kHalfBlinkSeconds))
                      .Append(Tweens::Fade(sprPanic, 1, kHalfBlinkSeconds))
                      .SetLoops(kBlinkCount)
                      .OnComplete(std::move(onComplete));
}
