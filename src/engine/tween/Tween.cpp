/*
 * Keeps running tweens, delays and sequences as TweenStates in one list, while handles hold only
 * weak pointers to them. Tweens::Advance moves the top-level states of one clock; a state turns
 * elapsed time into progress, shows it, and hands a sequence's time on to its steps. Ending or
 * killing sets a flag, and the outermost Tweens::Advance drops such states afterwards. Steps leave
 * the list too and live on in their sequence, which reads their length when they are added, so
 * delay and rounds must be set before.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Error.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <limits>

namespace {

// Three steps of 1/30 s must end a tween of 0.1 s, whichever way their sum is rounded.
constexpr float kRoundingSlack = 1e-5f;

} // namespace

// A tween, a delay or a sequence: something that takes time, and may show its progress and hold steps.
struct TweenState {
    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;
        // How much time the step has been given already, so that an advance passes on only the
        // difference.
        float given = 0;
    };

    bool IsActive() const { return !isKilled && !isComplete && target && owner && (!sequence || sequence->IsActive()); }
    // The delay counts once: 0.5 s and three rounds of 1 s make 3.5 s.
    float Length() const { return delay + duration * static_cast<float>(rounds); }

    void Advance(float seconds)
    {
        elapsed += seconds;
        if (!IsActive() || elapsed < delay - kRoundingSlack)
            return;
        // One long advance may end several rounds: with three rounds of 1 s, 2.5 s shows the end
        // twice and then the half.
        while (elapsed - delay >= duration - kRoundingSlack) {
            Show(1);
            if (!IsActive())
                return;
            if (++roundsDone == rounds) {
                // Set before the callback, so that the tween already counts as over inside it.
                isComplete = true;
                onDone();
                return;
            }
            // The remainder carries over. The delay stays within `elapsed`, so later rounds do not
            // wait for it again.
            elapsed -= duration;
            RewindSteps();
            // Taking off a zero duration would keep this loop going for ever, so such a tween does
            // one round per advance.
            if (duration <= 0 && rounds == Tween::kForever)
                return;
        }
        Show((elapsed - delay) / duration);
    }

    void Show(float progress)
    {
        // Emptied as it is called: later rounds reuse the shower, and with it the first round's
        // start value.
        if (begin)
            show = std::exchange(begin, nullptr)();
        const float eased = Eased(ease, progress);
        if (show)
            show(eased);
        // At the end the steps get more time than they need, so that neither easing nor rounding
        // leaves one unfinished.
        AdvanceSteps(progress >= 1 ? std::numeric_limits<float>::max() : eased * duration);
        if (IsActive())
            onUpdate();
    }

    void AdvanceSteps(float now)
    {
        for (std::size_t i = 0; i < steps.size() && steps[i].at <= now + kRoundingSlack; ++i) {
            // An easing may swing back, but a step's time may not: when `now` falls from 1.2 to
            // 1.1, a step at 1 gets 0 s, not -0.1 s.
            const float due = std::max(now - steps[i].at, steps[i].given);
            steps[i].tween->Advance(due - std::exchange(steps[i].given, due));
        }
    }

    // Last to first, so that the earliest step's start value is the one that stays.
    void RewindSteps()
    {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            TweenState& tween = *step->tween;
            step->given = tween.elapsed = 0;
            tween.roundsDone = 0;
            tween.isComplete = false;
            tween.RewindSteps();
            // A step without a shower has not begun, and so has no value to put back.
            if (tween.show && tween.IsActive())
                tween.show(0);
        }
    }

    Owner target;
    Owner owner;
    float duration = 0;
    TweenClock clock = TweenClock::Frame;
    Ease ease = Ease::Unset;
    float delay = 0;
    int rounds = 1;

    std::function<Tweens::Shower()> begin;
    Tweens::Shower show;
    Action onUpdate;
    Action onDone;

    // In the order of their start times.
    std::vector<Step> steps;
    // Where Alongside puts its step. Then and ThenWait move it, At does not.
    float lastStepAt = 0;
    // Does not own: the sequence's steps own this tween, and owning back would keep both alive.
    TweenState* sequence = nullptr;

    float elapsed = 0;
    int roundsDone = 0;
    bool isComplete = false;
    bool isKilled = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> running;
TweenClock defaultClock = TweenClock::Frame;
int advanceDepth = 0;
const StaticReset reset(Lifetime::Run, running);
const StaticReset resetClock(Lifetime::Scene, defaultClock);

std::shared_ptr<TweenState> Launch(const Owner& target, float seconds)
{
    return running.emplace_back(new TweenState{
        .target = target, .owner = target, .duration = seconds > 0 ? seconds : 0, .clock = defaultClock});
}

// A tween that throws would throw again in every frame.
void AdvanceGuarded(const std::shared_ptr<TweenState>& tween, float seconds)
{
    try {
        // What a step throws comes up through its sequence's Advance, and so ends the whole
        // sequence.
        tween->Advance(seconds);
    } catch (...) {
        tween->isKilled = true;
        ReportCurrentException();
    }
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const
{
    if (const auto tween = state.lock())
        change(*tween);
    return *this;
}

bool Tween::IsActive() const
{
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const
{
    With([](TweenState& tween) { tween.isKilled = true; });
}

void Tween::Advance(float seconds) const
{
    if (const auto tween = state.lock())
        AdvanceGuarded(tween, seconds);
}

Tween Tween::SetEasing(Ease ease) const
{
    return With([&](TweenState& tween) { tween.ease = ease == Ease::Unset ? tween.ease : ease; });
}

Tween Tween::SetDelay(float seconds) const
{
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetRounds(int count) const
{
    // Any negative count means endless, and 0 becomes 1.
    return With([&](TweenState& tween) { tween.rounds = count < 0 ? kForever : std::max(count, 1); });
}

Tween Tween::SetClock(TweenClock clock) const
{
    return With([&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::SetOwner(Owner owner) const
{
    return With([&](TweenState& tween) { tween.owner = owner; });
}

Tween Tween::OnStep(Action action) const
{
    return With([&](TweenState& tween) { tween.onUpdate = action; });
}

Tween Tween::OnDone(Action action) const
{
    return With([&](TweenState& tween) { tween.onDone = action; });
}

Tween Tween::Then(Tween step) const
{
    // Starts at the present end. Then(1 s), Then(0.5 s), Alongside(2 s) start at 0, 1 and 1, and
    // the sequence lasts 3 s.
    return With([&](TweenState& sequence) { At(sequence.lastStepAt = sequence.duration, step); });
}

Tween Tween::Alongside(Tween step) const
{
    return With([&](TweenState& sequence) { At(sequence.lastStepAt, step); });
}

Tween Tween::At(float at, Tween step) const
{
    return With([&](TweenState& sequence) {
        const auto tween = step.state.lock();
        if (!tween || tween->rounds == kForever)
            throw Error("a step of a sequence must be a new tween that ends");
        tween->sequence = &sequence;
        sequence.duration = std::max(sequence.duration, at + tween->Length());
        // Goes behind steps of the same time, so that these run in the order of adding.
        sequence.steps.insert(std::ranges::upper_bound(sequence.steps, at, {}, &TweenState::Step::at), {at, tween});
    });
}

Tween Tween::ThenWait(float seconds) const
{
    return With([&](TweenState& sequence) {
        sequence.lastStepAt = sequence.duration;
        sequence.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::ThenCall(Action action) const
{
    // A delay of no length, which ends and so calls the action in each round. Made inside With, so
    // that a handle whose tween is gone launches nothing.
    return With([&](TweenState& sequence) { Then(Tweens::Delay(sequence.target, 0, action)); });
}

Tween Tween::CallAt(float at, Action action) const
{
    return With([&](TweenState& sequence) { At(at, Tweens::Delay(sequence.target, 0, action)); });
}

void Tweens::SetDefaultClock(TweenClock clock)
{
    defaultClock = clock;
}

void Tweens::Advance(TweenClock clock, float seconds)
{
    ++advanceDepth;
    // The count is fixed beforehand: tweens launched by callbacks wait for the next advance. An
    // index, because launching may move the list's storage.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (const auto tween = running[i]; tween->clock == clock && tween->sequence == nullptr)
            AdvanceGuarded(tween, seconds);
    }
    // An advance called from a callback must not erase, as the outer loop still counts by index.
    if (--advanceDepth == 0)
        std::erase_if(running, [](const auto& tween) { return tween->sequence != nullptr || !tween->IsActive(); });
}

void Tweens::KillAll(Owner target)
{
    for (const auto& tween : running)
        tween->isKilled |= tween->sequence == nullptr && tween->target == target;
}

void Tweens::SetCapacity(int tweens, int sequences)
{
    running.reserve(tweens + sequences);
}

int Tweens::ActiveCount()
{
    return static_cast<int>(std::ranges::count_if(
        running, [](const auto& tween) { return tween->sequence == nullptr && tween->IsActive(); }));
}

Tween Tweens::Sequence(Owner owner)
{
    // Its length grows with its steps. Any other easing would bend the time that they are given.
    return Tween(Launch(owner, 0)).SetEasing(Ease::Linear);
}

Tween Tweens::Delay(Owner owner, float seconds, Action action)
{
    return Tween(Launch(owner, seconds)).OnDone(std::move(action));
}

Tween Tweens::Custom(Owner target, float seconds, std::function<Shower()> begin)
{
    const auto tween = Launch(target, seconds);
    tween->begin = std::move(begin);
    return Tween(tween);
}
