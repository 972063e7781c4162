/*
 * Plays the entrance of a named state. Play finishes whatever was running, shows or hides each
 * step's target and has Add queue the tweens of the steps that belong to the state. The sequence
 * has its own clock, so it moves only as Update advances it, at the frame time multiplied by
 * speed.
 */
#include "game/ui/StateAnimator.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

REGISTER_COMPONENT(StateAnimator);

void StateAnimator::Bind(Binder& bind)
{
    BIND_FIELDS(steps, speed);
}

void StateAnimator::Play(const std::string& state)
{
    // Finishing the last one leaves every node where the template has it.
    playing.Advance(std::numeric_limits<float>::max());
    playing = Tweens::Sequence(this).SetClock(TweenClock::Own);
    for (const Step& step : steps) {
        const bool isInState = std::ranges::count(SplitWords(step.states), state) > 0;
        step.target->SetActive(isInState);
        if (isInState)
            Add(step);
    }
}

void StateAnimator::Add(const Step& step)
{
    const Ref<Node> target = step.target;
    const auto group = target->Get<CanvasGroup>() ? target->Get<CanvasGroup>() : target->Add<CanvasGroup>();
    // The tweens take the node's present position and scale as their ends, so they must be made
    // before the lines below displace it.
    playing.At(step.at,
               Tweens::ToAnchoredPosition(target, target->AnchoredPosition(), step.seconds).SetEasing(step.ease));
    playing.At(step.at, Tweens::ToScale(target, target->Scale(), step.seconds).SetEasing(step.ease));
    playing.At(step.at, Tweens::ToAlpha(group, 1, step.seconds / 2));
    target->SetAnchoredPosition(target->AnchoredPosition() + step.fromOffset);
    target->SetScale(target->Scale() * step.fromScale);
    group->SetAlpha(0);
}

void StateAnimator::Update()
{
    playing.Advance(Time::Delta() * speed);
}
