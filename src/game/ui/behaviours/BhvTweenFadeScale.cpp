#include "game/ui/behaviours/BhvTweenFadeScale.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(BhvTweenFadeScale);

void BhvTweenFadeScale::OnCreate()
{
    _canvasGroup = GetComponent<CanvasGroup>();
}

void BhvTweenFadeScale::ShowAction(Vec2 startScale, Vec2 endScale, float scaleDuration, float startAlpha,
                                   float endAlpha, float alphaDuration, Action callback)
{
    StopAtions();
    node->SetScale(startScale);
    _scaleTween = Tweens::Scale(node, endScale, scaleDuration).SetEase(Ease::OutBack).OnComplete(std::move(callback));
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(startAlpha);
        _fadeTween = Tweens::Fade(_canvasGroup, endAlpha, alphaDuration);
    }
}

void BhvTweenFadeScale::StopAtions()
{
    _scaleTween.Kill();
    _fadeTween.Kill();
}
