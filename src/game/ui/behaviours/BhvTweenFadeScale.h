#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CanvasGroup;

// Scales its node with an overshoot and fades its canvas group: how pages open and close.
class BhvTweenFadeScale : public Component {
public:
    // Replaces a running action, whose callback is dropped. The callback runs when the scale is reached.
    void ShowAction(Vec2 startScale, Vec2 endScale, float scaleDuration, float startAlpha, float endAlpha,
                    float alphaDuration, Action callback = {});
    void StopAtions();

private:
    void OnCreate() override;

    Ref<CanvasGroup> _canvasGroup;
    Tween _scaleTween;
    Tween _fadeTween;
};
