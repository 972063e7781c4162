/*
 * Tweens the alpha of the canvas group on its own node to 1 or 0, and hands the caller's callback
 * to that tween's end.
 */
#include "game/fx/FadeEffect.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(FadeEffect);

void FadeEffect::OnCreate()
{
    canvasGroup = Get<CanvasGroup>();
    // Taken from the group, so that Alhpa() is right before the first SetAlhpa.
    _alhpa = canvasGroup->Alpha();
}

void FadeEffect::SetAlhpa(float alpha)
{
    _alhpa = alpha;
    canvasGroup->SetAlpha(alpha);
}

void FadeEffect::FadeIn(float duration, Action onComplete)
{
    Tweens::ToAlpha(canvasGroup, 1, duration).OnDone(std::move(onComplete));
}

void FadeEffect::FadeOut(float duration, Action onComplete)
{
    Tweens::ToAlpha(canvasGroup, 0, duration).OnDone(std::move(onComplete));
}
