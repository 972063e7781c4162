#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Swings its node to and fro, once told to.
class BhvTweenPingpongRotation : public Component {
public:
    void Bind(Binder& bind) override;

    void StartAction();
    // Ends with one swing to the opposite of the present angle.
    void PauseAction();

private:
    float toRotation = 0;
    float duration = 0;
    Tween tween;
};
