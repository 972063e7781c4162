/*
 * Slides the node between two local positions and fades its canvas group as two separate tweens.
 * Showing and hiding both kill the running pair first, so an old tween can't pull against the new
 * one. The fade is left out when the node has no canvas group.
 */
#include "game/ui/behaviours/BhvTweenFadeMove.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(BhvTweenFadeMove);

void BhvTweenFadeMove::Bind(Binder& bind)
{
    BIND_FIELDS(startLocalPos, endLocalPos, moveDelayTime, moveDuration, startAlpha, endAlpha, alphaDuration, easeType);
}

void BhvTweenFadeMove::OnCreate()
{
    _canvasGroup = Get<CanvasGroup>();
}

void BhvTweenFadeMove::ShowAction(Action callback)
{
    StopAtions();
    node->SetLocalPosition(startLocalPos);
    MoveTo(endLocalPos, easeType, std::move(callback));
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(startAlpha);
        _fadeTween = Tweens::ToAlpha(_canvasGroup, endAlpha, alphaDuration);
    }
}

void BhvTweenFadeMove::HideAction(Action callback)
{
    StopAtions();
    // No start values are set here, so a hide that cuts a show short begins where the node then
    // stands.
    MoveTo(startLocalPos, Ease::Linear, std::move(callback));
    if (_canvasGroup)
        _fadeTween = Tweens::ToAlpha(_canvasGroup, 0, alphaDuration);
}

void BhvTweenFadeMove::MoveTo(Vec2 position, Ease ease, Action callback)
{
    // The delay holds back the move alone: with a delay of 0.5 and both durations 1, the fade ends
    // at 1 s and the move at 1.5 s.
    _moveTween = Tweens::ToLocalPosition(node, position, moveDuration)
                     .SetDelay(moveDelayTime)
                     .SetEasing(ease)
                     .OnDone(std::move(callback));
}

void BhvTweenFadeMove::StopAtions()
{
    _moveTween.Kill();
    _fadeTween.Kill();
}
