#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

enum class FingerPhase { Down, Moving, Resting, Lifted, Lost };

// One finger in one frame. Positions are canvas pixels from the window's lower left corner.
struct Touch {
    int fingerId = 0;
    FingerPhase phase = FingerPhase::Down;
    Vec2 position;
    // The movement and the seconds since the previous frame.
    Vec2 delta;
    float deltaSeconds = 0;
    // One of the two fingers of the pinch that the mouse wheel stands for. Whatever looks for taps skips these.
    bool isWheel = false;

    bool HasBegun() const { return phase == FingerPhase::Down; }
    bool HasEnded() const { return phase == FingerPhase::Lifted || phase == FingerPhase::Lost; }
};

NAMED_ENUM(Key, None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll);

// An editing key, or text that was typed or pasted.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

// What the player does in this frame. The left mouse button is a finger. A finger never begins and ends in one frame.
namespace Input {

constexpr int kMouseFinger = 0;

// In the order in which they began.
const std::vector<Touch>& Touches();

// The pointer is the first finger, else the mouse, else where the last finger left.
Vec2 PointerPosition();
bool WasPointerPressed();
bool WasPointerReleased();

// Notches away from the player.
float WheelNotches();
const std::vector<Keystroke>& Keystrokes();

// The window and the tests feed these; they take effect, in order, from the next frame on.
void Press(int fingerId, Vec2 position);
// Also for the mouse while its button is up.
void Move(int fingerId, Vec2 position);
void Release(int fingerId, Vec2 position);
void CancelTouches();
void TurnWheel(float notches);
void Type(std::string text);
void PressKey(Key key);

// For the frame loop, after Time::BeginFrame.
void BeginFrame();
// Plays wheel notches that no control wanted as a pinch around the pointer, over the next frames.
void PinchByWheel(float notches);

} // namespace Input
