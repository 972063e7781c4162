/*
 * Declares a pulse whose scale limits, time per leg and self-start flag are bound fields, with the
 * running loop kept in tween.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// An endless pulse of its node's scale.
class BreathEffect : public Component {
public:
    void Bind(Binder& bind) override;

    void BreathAction();
    void Breath(float delay);

private:
    void OnStart() override;

    float big = 1.2f;
    float little = 1;
    float during = 0.5f;
    bool isAutoBreath = true;
    Tween tween;
};
