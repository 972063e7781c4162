/*
 * Play lays the pops on a timeline with its own clock, which Update advances by the frame time
 * multiplied by speed.
 */
#include "game/ui/behaviours/BhvPopInTurn.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(BhvPopInTurn);

void BhvPopInTurn::Bind(Binder& bind)
{
    BIND_REQUIRED(state, pieces);
    BIND_FIELDS(interval, popSeconds);
}

void BhvPopInTurn::Play(const std::string& name)
{
    if (name != state)
        return;
    timeline.Kill();
    timeline = Tweens::Sequence(this).SetClock(TweenClock::Own);
    float start = 0;
    for (const Ref<Node>& piece : pieces) {
        // All pieces vanish at once, also those whose turn comes later. With the defaults the pops
        // start at 0, 0.15 and 0.3 seconds and last 0.35, so neighbours overlap.
        piece->SetScale(0);
        timeline.At(start, Tweens::ToScale(piece, 1, popSeconds).SetEasing(Ease::OutBack));
        start += interval;
    }
}

void BhvPopInTurn::Update()
{
    timeline.Advance(Time::Delta() * speed);
}
