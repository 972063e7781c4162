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
    node->SetScale(scaleFrom);
    tweenScale = Tweens::Scale(node, scaleTo, scaleDuration).SetEase(Ease::OutBack);
    if (canvasGroup) {
        canvasGroup->SetAlpha(alphaFrom);
        tweenFade = Tweens::Fade(canvasGroup, alphaTo, alphaDuration);
    }
}

void BhvTweenTips::HideAction(Action callback)
{
    StopTweens();
    tweenScale = Tweens::Scale(node, scaleFrom, scaleDuration).OnComplete(std::move(callback));
    if (canvasGroup)
        tweenFade = Tweens::Fade(canvasGroup, alphaFrom, alphaDuration);
}

void BhvTweenTips::StopTweens()
{
    tweenScale.Kill();
    tweenFade.Kill();
}
