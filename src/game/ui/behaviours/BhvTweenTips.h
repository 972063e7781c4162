#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CanvasGroup;

// Pops a tip bubble in and out.
class BhvTweenTips : public Component {
public:
    void Bind(Binder& bind) override;

    // Activates the node.
    void ShowAction();
    // Leaves the node active.
    void HideAction(Action callback = {});

private:
    void StopTweens();

    float scaleDuration = 0.25f;
    float scaleFrom = 0;
    float scaleTo = 1;
    float alphaDuration = 1;
    float alphaFrom = 0;
    float alphaTo = 1;
    Ref<CanvasGroup> canvasGroup;

    Tween tweenScale;
    Tween tweenFade;
};
