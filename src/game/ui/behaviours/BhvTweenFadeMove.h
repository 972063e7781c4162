#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CanvasGroup;

// Slides a panel in and out between two local positions, and fades its canvas group. The callbacks run when the move
// ends.
class BhvTweenFadeMove : public Component {
public:
    void Bind(Binder& bind) override;

    void ShowAction(Action callback = {});
    void HideAction(Action callback = {});
    void StopAtions();

    Vec2 startLocalPos;
    Vec2 endLocalPos;
    float moveDelayTime = 0;
    float moveDuration = 1;

private:
    void OnCreate() override;
    void MoveTo(Vec2 position, Ease ease, Action callback);

    float startAlpha = 0.2f;
    float endAlpha = 1;
    float alphaDuration = 1;
    Ease easeType = Ease::OutBack;

    Ref<CanvasGroup> _canvasGroup;
    Tween _moveTween;
    Tween _fadeTween;
};
