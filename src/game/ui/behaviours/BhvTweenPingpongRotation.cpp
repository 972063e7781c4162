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
    node->SetLocalRotation(-toRotation);
    tween =
        LoopBackAndForth(this, Tweens::Rotate(node, toRotation, duration), Tweens::Rotate(node, -toRotation, duration));
}

void BhvTweenPingpongRotation::PauseAction()
{
    tween.Kill();
    tween = Tweens::Rotate(node, -node->LocalRotation(), duration).SetEase(Ease::Linear);
}
