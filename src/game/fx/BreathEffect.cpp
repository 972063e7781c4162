/*
 * Pulses a node's scale between little and big without end, begun by itself at start or by a call,
 * at once or after a delay.
 */
#include "game/fx/BreathEffect.h"

#include "engine/scene/Binder.h"
#include "game/ui/behaviours/TweenLoops.h"

REGISTER_COMPONENT(BreathEffect);

void BreathEffect::Bind(Binder& bind)
{
    BIND_FIELDS(big, little, during, isAutoBreath);
}

void BreathEffect::OnStart()
{
    if (isAutoBreath)
        BreathAction();
}

void BreathEffect::BreathAction()
{
    // A restart must end the old loop first, or two loops would drive the same scale.
    tween.Kill();
    node->SetScale(little);
    tween = LoopBackAndForth(this, Tweens::ToScale(node, big, during), Tweens::ToScale(node, little, during));
}

void BreathEffect::Breath(float delay)
{
    if (delay == 0)
        BreathAction();
    else
        Tweens::Delay(this, delay, [this] { BreathAction(); }).SetClock(TweenClock::Frame);
}
