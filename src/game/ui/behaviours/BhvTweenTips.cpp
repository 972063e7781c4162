/*
 * Scales and fades a node in from its "from" values, and back out to them. Either action first
 * stops what the other left running. Hiding ends with the node still active, so switching it off
 * is left to the callback.
 */
#include "game/ui/behaviours/BhvTweenTips.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(BhvTweenTips);

void BhvTweenTips::Bind(Binder& bind)
{
    BIND_FIELDS(scaleDuration, scaleFrom, scaleTo, alphaDuration, alphaFrom, alphaTo, canvasGroup);
}

void BhvTweenTips::ShowAction()
{
    StopTweens();
    node->SetActive(true);
    // A show that interrupts a hide starts over from here, not from the scale reached.
    node->SetScale(scaleFrom);
    tweenScale = Tweens::ToScale(node, scaleTo, scaleDuration).SetEasing(Ease::OutBack);
    if (canvasGroup) {
        canvasGroup->SetAlpha(alphaFrom);
        tweenFade = Tweens::ToAlpha(canvasGroup, alphaTo, alphaDuration);
    }
}

void BhvTweenTips::HideAction(Action callback)
{
    StopTweens();
    // The callback follows the scale, not the fade: by default it comes after 0.25 s, with 0.75 s
    // of fading left.
    tweenScale = Tweens::ToScale(node, scaleFrom, scaleDuration).OnDone(std::move(callback));
    if (canvasGroup)
        tweenFade = Tweens::ToAlpha(canvasGroup, alphaFrom, alphaDuration);
}

void BhvTweenTips::StopTweens()
{
    tweenScale.Kill();
    tweenFade.Kill();
}
