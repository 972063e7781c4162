/*
 * Swings the node between -toRotation and toRotation until it is paused, taking `duration` for
 * each swing.
 */
#include "game/ui/behaviours/BhvTweenPingpongRotation.h"

#include "engine/scene/Binder.h"
#include "game/ui/behaviours/TweenLoops.h"

REGISTER_COMPONENT(BhvTweenPingpongRotation);

void BhvTweenPingpongRotation::Bind(Binder& bind)
{
    BIND_FIELDS(toRotation, duration);
}

void BhvTweenPingpongRotation::StartAction()
{
    tween.Kill();
    // Starting at one extreme makes the first swing a full one: with toRotation 10, from -10 to
    // 10, then back.
    node->SetLocalRotation(-toRotation);
    tween = LoopBackAndForth(this, Tweens::ToRotation(node, toRotation, duration),
                             Tweens::ToRotation(node, -toRotation, duration));
}

void BhvTweenPingpongRotation::PauseAction()
{
    tween.Kill();
    // The swing takes the whole duration however small the angle is, so a pause near the middle
    // ends slowly.
    tween = Tweens::ToRotation(node, -node->LocalRotation(), duration).SetEasing(Ease::Linear);
}
