/*
 * Collects input events in a queue and turns them into one consistent state per frame. Press,
 * Move, Type and the like only append to `waiting`; BeginFrame clears what the last frame showed,
 * then applies events in order until one has to wait. Wheel turns passed to PinchByWheel become
 * two artificial touches, which are added after the real ones. The getters show the same state
 * until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/core/Clock.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// Two fingers that part or close as the wheel turns.
class WheelPinch {
public:
    bool IsDown() const { return isDown; }

    // The centre is fixed while the pinch is down, even if the pointer moves on.
    void Turn(Vec2 pointer, float notches)
    {
        if (!isDown)
            centre = pointer;
        reachOwed += notches * kReachPerNotch;
    }

    // With nothing owed and the idle time used up, the next Advance lifts the fingers.
    void Abandon() { reachOwed = 0, idleSeconds = kLingerSeconds; }

    void AddTouches(std::vector<Touch>& touches)
    {
        if (!isDown && reachOwed == 0)
            return;
        // In the first frame this equals the new reach, so the fingers come down with no movement.
        const float before = isDown ? reach : kFirstReach;
        const FingerPhase phase = Advance();
        for (const int side : {-1, 1}) {
            const Vec2 direction{static_cast<float>(side), 0};
            touches.push_back({kMiddleId + side, phase, centre + direction * reach, direction * (reach - before),
                               Time::RealDelta(), true});
        }
    }

private:
    static constexpr int kMiddleId = 100;
    static constexpr float kFirstReach = 400;
    static constexpr float kLeastReach = 20;
    static constexpr float kReachPerNotch = 20;
    static constexpr float kSharePerFrame = 0.4f;
    static constexpr float kLingerSeconds = 0.1f;

    FingerPhase Advance()
    {
        if (!isDown) {
            isDown = true;
            reach = kFirstReach;
            idleSeconds = 0;
            return FingerPhase::Down;
        }
        // A pinch closed to the least reach is lifted at once. Any reach still owed is kept, and
        // the next frame starts a new pinch from kFirstReach to go on with it.
        if (reachOwed == 0 || reach <= kLeastReach) {
            idleSeconds += Time::RealDelta();
            isDown = idleSeconds < kLingerSeconds && reach > kLeastReach;
            return isDown ? FingerPhase::Resting : FingerPhase::Lifted;
        }
        // Spreads a turn over several frames: of 20 owed, 8 are paid, then 4.8 of the remaining
        // 12. Below 1 the whole rest is paid, so that the debt reaches exactly 0 and the idle time
        // can start.
        const float step = std::abs(reachOwed) < 1 ? reachOwed : reachOwed * kSharePerFrame;
        reach = std::max(reach + step, kLeastReach);
        reachOwed -= step;
        idleSeconds = 0;
        return FingerPhase::Moving;
    }

    bool isDown = false;
    Vec2 centre;
    // From the centre to each finger.
    float reach = 0;
    float reachOwed = 0;
    float idleSeconds = 0;
};

struct Happening {
    enum class Kind { Press, Move, Release, Cancel, Wheel, Keystroke } kind;
    int fingerId = 0;
    Vec2 position = {};
    float notches = 0;
    Keystroke keystroke = {};
};
using Kind = Happening::Kind;

std::deque<Happening> waiting;
std::vector<Touch> touches;
std::vector<Keystroke> keystrokes;
Vec2 pointerPosition;
float wheelNotches = 0;
WheelPinch wheelPinch;
// Comes after the statics it lists, because it copies their first values as it is constructed.
const StaticReset reset(Lifetime::Run, waiting, touches, keystrokes, pointerPosition, wheelNotches, wheelPinch);

const Touch* FirstFinger()
{
    // Wheel touches come last, so one at the front means that no real finger is there.
    return touches.empty() || touches[0].isWheel ? nullptr : &touches[0];
}

bool TakePress(const Happening& press, const Touch* touch)
{
    // A repeated press of a finger that is still down is dropped. If the finger ended in this
    // frame, the press waits until BeginFrame has removed the old touch.
    if (touch != nullptr)
        return !touch->HasEnded();
    // The pinch must be over, and typed text must reach its field, before another finger comes down.
    wheelPinch.Abandon();
    if (wheelPinch.IsDown() || !keystrokes.empty())
        return false;
    touches.push_back({press.fingerId, FingerPhase::Down, press.position, {}, Time::RealDelta()});
    return true;
}

bool TakeMovement(const Happening& movement, Touch* touch)
{
    if (touch == nullptr) {
        // Movement without a touch, as of a hovering mouse, only moves the pointer.
        pointerPosition = movement.position;
        return true;
    }
    // A press and release that arrive together are thus shown in two frames, first down and then
    // lifted.
    if (touch->HasBegun() || touch->HasEnded())
        return false;
    // Must come before the position is overwritten. Moves within one frame add up: from 10 to 14
    // to 20 gives a delta of 10.
    touch->delta += movement.position - touch->position;
    touch->position = movement.position;
    touch->phase = movement.kind == Kind::Release ? FingerPhase::Lifted : FingerPhase::Moving;
    return true;
}

bool TakeCancel()
{
    // The cancel waits as a whole, so that no finger's beginning or end is overwritten before it
    // was shown.
    if (std::ranges::any_of(touches, [](const Touch& touch) { return touch.HasBegun() || touch.HasEnded(); }))
        return false;
    for (Touch& touch : touches)
        touch.phase = FingerPhase::Lost;
    return true;
}

// False when it has to wait for the next frame, because it would hide what this one has to show.
bool Take(const Happening& happening)
{
    const auto found = std::ranges::find(touches, happening.fingerId, &Touch::fingerId);
    Touch* touch = found == touches.end() ? nullptr : &*found;
    switch (happening.kind) {
    case Kind::Press:
        return TakePress(happening, touch);
    case Kind::Move:
    case Kind::Release:
        return TakeMovement(happening, touch);
    case Kind::Cancel:
        return TakeCancel();
    case Kind::Wheel:
        wheelNotches += happening.notches;
        break;
    case Kind::Keystroke:
        keystrokes.push_back(happening.keystroke);
        break;
    }
    return true;
}

} // namespace

const std::vector<Touch>& Input::Touches()
{
    return touches;
}

Vec2 Input::PointerPosition()
{
    return pointerPosition;
}

bool Input::WasPointerPressed()
{
    return FirstFinger() != nullptr && FirstFinger()->HasBegun();
}

bool Input::WasPointerReleased()
{
    return FirstFinger() != nullptr && FirstFinger()->HasEnded();
}

float Input::WheelNotches()
{
    return wheelNotches;
}

const std::vector<Keystroke>& Input::Keystrokes()
{
    return keystrokes;
}

void Input::Press(int fingerId, Vec2 position)
{
    waiting.push_back({Kind::Press, fingerId, position});
}

void Input::Move(int fingerId, Vec2 position)
{
    waiting.push_back({Kind::Move, fingerId, position});
}

void Input::Release(int fingerId, Vec2 position)
{
    waiting.push_back({Kind::Release, fingerId, position});
}

void Input::CancelTouches()
{
    waiting.push_back({Kind::Cancel});
}

void Input::TurnWheel(float notches)
{
    waiting.push_back({.kind = Kind::Wheel, .notches = notches});
}

void Input::Type(std::string text)
{
    waiting.push_back({.kind = Kind::Keystroke, .keystroke = {Key::None, std::move(text)}});
}

void Input::PressKey(Key key)
{
    waiting.push_back({.kind = Kind::Keystroke, .keystroke = {key, ""}});
}

void Input::BeginFrame()
{
    keystrokes.clear();
    wheelNotches = 0;
    std::erase_if(touches, [](const Touch& touch) { return touch.HasEnded() || touch.isWheel; });
    // The delta starts from zero again, as TakeMovement adds to it.
    for (Touch& touch : touches)
        touch = {touch.fingerId, FingerPhase::Resting, touch.position, {}, Time::RealDelta()};

    // Stops at the first event that must wait, even if later ones could be taken, to keep their
    // order.
    while (!waiting.empty() && Take(waiting.front()))
        waiting.pop_front();

    if (const Touch* finger = FirstFinger())
        pointerPosition = finger->position;
    wheelPinch.AddTouches(touches);
}

void Input::PinchByWheel(float notches)
{
    // Ignored while a real finger is down. Otherwise the turn shows from the next BeginFrame on.
    if (FirstFinger() == nullptr)
        wheelPinch.Turn(pointerPosition, notches);
}
