#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class CanvasGroup;

// Fades the canvas group of its node. A later fade does not stop an earlier one.
class FadeEffect : public Component {
public:
    // The value last set here, not the one that a fade has reached.
    float Alhpa() const { return _alhpa; }
    void SetAlhpa(float alpha);

    void FadeIn(float duration, Action onComplete = {});
    void FadeOut(float duration, Action onComplete = {});

private:
    void OnCreate() override;

    Ref<CanvasGroup> canvasGroup;
    float _alhpa = 1;
};
