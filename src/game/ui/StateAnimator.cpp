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
    const auto group =
        target->GetComponent<CanvasGroup>() ? target->GetComponent<CanvasGroup>() : target->AddComponent<CanvasGroup>();
    playing.Insert(step.at, Tweens::AnchoredMove(target, target->AnchoredPosition(), step.seconds).SetEase(step.ease));
    playing.Insert(step.at, Tweens::Scale(target, target->Scale(), step.seconds).SetEase(step.ease));
    playing.Insert(step.at, Tweens::Fade(group, 1, step.seconds / 2));
    target->SetAnchoredPosition(target->AnchoredPosition() + step.fromOffset);
    target->SetScale(target->Scale() * step.fromScale);
    group->SetAlpha(0);
}

void StateAnimator::Update()
{
    playing.Advance(Time::Delta() * speed);
}
