/*
 * Runs a scale tween and a fade tween side by side, with every value given by the caller. Both old
 * tweens are killed before the start values are set, or they could overwrite them.
 */
#include "game/ui/behaviours/BhvTweenFadeScale.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(BhvTweenFadeScale);

void BhvTweenFadeScale::OnCreate()
{
    _canvasGroup = Get<CanvasGroup>();
}

void BhvTweenFadeScale::ShowAction(Vec2 startScale, Vec2 endScale, float scaleDuration, float startAlpha,
                                   float endAlpha, float alphaDuration, Action callback)
{
    StopAtions();
    node->SetScale(startScale);
    // The callback hangs on the scale alone, so a longer fade may still be running when it is
    // called.
    _scaleTween = Tweens::ToScale(node, endScale, scaleDuration).SetEasing(Ease::OutBack).OnDone(std::move(callback));
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(startAlpha);
        _fadeTween = Tweens::ToAlpha(_canvasGroup, endAlpha, alphaDuration);
    }
}

void BhvTweenFadeScale::StopAtions()
{
    _scaleTween.Kill();
    _fadeTween.Kill();
}
