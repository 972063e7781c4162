#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

class Node;
struct TweenState;

enum class TweenClock {
    Frame,  // the engine advances it every frame
    Manual, // the game advances it, with Tweens::Advance
    Own,    // only Tween::Advance moves it
};

// A handle to a running animation. It does not keep it running, and is harmless when unset or over:
//
//     fade.Kill();
//     fade = Tweens::ToAlpha(image, 0, 0.3f).SetEasing(Ease::Linear).OnDone([this] { Hide(); });
//
// A tween first moves on its clock's next advance, never inside the call that makes it, and takes its start value
// then, after its delay. It runs on inactive nodes too, and dies with its target.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}

    bool IsActive() const;
    // Stops it where it is; no callback runs.
    void Kill() const;
    void Advance(float seconds) const;

    // Out-quad unless set; linear for jumps, paths, tremors and sequences.
    Tween SetEasing(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Each round starts from the first one's values.
    Tween SetRounds(int count) const;
    Tween SetClock(TweenClock clock) const;
    // It also dies with this object: for callbacks that capture something which the target may outlive.
    Tween SetOwner(Owner owner) const;
    Tween OnStep(Action action) const;
    Tween OnDone(Action action) const;

    // For sequences only. An added tween belongs to the sequence, and runs on its clock.
    Tween Then(Tween step) const;
    // Starts with the step that was added last.
    Tween Alongside(Tween step) const;
    Tween At(float at, Tween step) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(Action action) const;
    Tween CallAt(float at, Action action) const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

namespace Tweens {

// The clock of tweens that are made from now on.
void SetDefaultClock(TweenClock clock);
void Advance(TweenClock clock, float seconds);

// Kills the tweens of exactly this node or component, but for the steps of sequences.
void KillAll(Owner target);
void SetCapacity(int tweens, int sequences);
int ActiveCount();

Tween Sequence(Owner owner);
Tween Delay(Owner owner, float seconds, Action action);

// `begin` runs when the tween starts, and gives the function that shows each eased progress.
using Shower = std::function<void(float)>;
Tween Custom(Owner target, float seconds, std::function<Shower()> begin);

// Any value: a float, a Vec2, a Color or a whole number.
template <class Getter, class Setter, class T = std::invoke_result_t<Getter>>
Tween Value(Owner target, Getter get, Setter set, std::type_identity_t<T> to, float seconds)
{
    return Custom(target, seconds, [=]() -> Shower {
        return [=, from = T(get())](float t) {
            if constexpr (std::is_integral_v<T>)
                set(t == 1 ? to : static_cast<T>(Math::RoundLong(from + (static_cast<double>(to) - from) * t)));
            else
                set(t == 1 ? to : Math::LerpUnbounded(from, to, t));
        };
    });
}

// In the world's space.
Tween ToPosition(Ref<Node> node, Vec2 to, float seconds);
Tween ToX(Ref<Node> node, float to, float seconds);
Tween ToY(Ref<Node> node, float to, float seconds);
// Fewer than one jump counts as one.
Tween HopTo(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
// From where it is through the points, at an even speed.
Tween AlongPath(Ref<Node> node, std::vector<Vec2> points, float seconds);

// In the parent's space.
Tween ToLocalPosition(Ref<Node> node, Vec2 to, float seconds);
Tween ToLocalX(Ref<Node> node, float to, float seconds);
Tween ToLocalY(Ref<Node> node, float to, float seconds);
Tween HopToLocal(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
Tween ToAnchoredPosition(Ref<Node> node, Vec2 to, float seconds);
Tween ToSizeDelta(Ref<Node> node, Vec2 to, float seconds);
Tween ToScale(Ref<Node> node, Vec2 to, float seconds);
Tween ToScale(Ref<Node> node, float to, float seconds);
Tween ToScaleX(Ref<Node> node, float to, float seconds);
Tween ToScaleY(Ref<Node> node, float to, float seconds);
// The short way round.
Tween ToRotation(Ref<Node> node, float degrees, float seconds);
// The whole way, full turns included.
Tween Spin(Ref<Node> node, float degrees, float seconds);

// A tremor swings about the value that it finds, and ends there.
struct Tremor {
    float strength = 1;
    // Swings per second.
    int swingsPerSecond = 10;
    // By how many degrees a swing may miss the opposite of the last.
    float wander = 90;
    bool fades = true;
};
Tween TremblePosition(Ref<Node> node, float seconds, Tremor tremor);
Tween TrembleRotation(Ref<Node> node, float seconds, Tremor tremor);
Tween TrembleScale(Ref<Node> node, float seconds, Tremor tremor);

// For anything with an alpha, a colour or a fill: sprites, images, texts, canvas groups.
template <class T>
Tween ToAlpha(Ref<T> target, float to, float seconds)
{
    return Value(
        target, [target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to, seconds);
}

template <class T>
Tween ToColor(Ref<T> target, Color to, float seconds)
{
    return Value(
        target, [target] { return target->GetColor(); }, [target](Color color) { target->SetColor(color); }, to,
        seconds);
}

template <class T>
Tween ToFill(Ref<T> target, float to, float seconds)
{
    return Value(
        target, [target] { return target->FillAmount(); }, [target](float fill) { target->SetFillAmount(fill); }, to,
        seconds);
}

} // namespace Tweens
