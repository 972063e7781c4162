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
//     fade = Tweens::Fade(image, 0, 0.3f).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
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

    // Out-quad unless set; linear for jumps, paths, shakes and sequences.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Each round starts from the first one's values.
    Tween SetLoops(int count) const;
    Tween SetClock(TweenClock clock) const;
    // It also dies with this object: for callbacks that capture something which the target may outlive.
    Tween SetOwner(Owner owner) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // For sequences only. An added tween belongs to the sequence, and runs on its clock.
    Tween Append(Tween step) const;
    // Starts with the step that was appended last.
    Tween Join(Tween step) const;
    Tween Insert(float at, Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float at, Action action) const;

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
                set(t == 1 ? to : static_cast<T>(Math::RoundToLong(from + (static_cast<double>(to) - from) * t)));
            else
                set(t == 1 ? to : Math::LerpUnclamped(from, to, t));
        };
    });
}

// In the world's space.
Tween Move(Ref<Node> node, Vec2 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
// Fewer than one jump counts as one.
Tween Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
// From where it is through the points, at an even speed.
Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds);

// In the parent's space.
Tween LocalMove(Ref<Node> node, Vec2 to, float seconds);
Tween LocalMoveX(Ref<Node> node, float to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);
Tween LocalJump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
Tween SizeDelta(Ref<Node> node, Vec2 to, float seconds);
Tween Scale(Ref<Node> node, Vec2 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween ScaleX(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);
// The short way round.
Tween Rotate(Ref<Node> node, float degrees, float seconds);
// The whole way, full turns included.
Tween Spin(Ref<Node> node, float degrees, float seconds);

// A shake swings about the value that it finds, and ends there.
struct Shake {
    float strength = 1;
    // Swings per second.
    int vibrato = 10;
    // By how many degrees a swing may miss the opposite of the last.
    float randomness = 90;
    bool fadeOut = true;
};
Tween ShakePosition(Ref<Node> node, float seconds, Shake shake);
Tween ShakeRotation(Ref<Node> node, float seconds, Shake shake);
Tween ShakeScale(Ref<Node> node, float seconds, Shake shake);

// For anything with an alpha, a colour or a fill: sprites, images, texts, canvas groups.
template <class T>
Tween Fade(Ref<T> target, float to, float seconds)
{
    return Value(
        target, [target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to, seconds);
}

template <class T>
Tween Tint(Ref<T> target, Color to, float seconds)
{
    return Value(
        target, [target] { return target->GetColor(); }, [target](Color color) { target->SetColor(color); }, to,
        seconds);
}

template <class T>
Tween Fill(Ref<T> target, float to, float seconds)
{
    return Value(
        target, [target] { return target->FillAmount(); }, [target](float fill) { target->SetFillAmount(fill); }, to,
        seconds);
}

} // namespace Tweens
