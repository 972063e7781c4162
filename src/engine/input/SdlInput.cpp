/*
 * Translates window events from SDL into calls on Input, which act from the next frame on.
 * FeedInput picks a helper by the event's type; the helpers filter out duplicates and turn
 * positions into canvas pixels with y up. The mouse is finger 0 and touches are fingers 1 to 10.
 * Which touch holds which number is remembered between calls, so the down, motion and up events of
 * a finger must all come through here in order.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

Vec2 ToCanvas(float shareFromLeft, float shareFromTop)
{
    // SDL measures down from the top and the canvas up from the bottom: on a canvas 800 high, a
    // share of 0.25 from the top becomes y = 600.
    return Screen::Size() * Vec2{shareFromLeft, 1 - shareFromTop};
}

Vec2 ToCanvas(int x, int y, Vec2 windowSize)
{
    return ToCanvas(Math::Fraction(static_cast<float>(x), windowSize.x),
                    Math::Fraction(static_cast<float>(y), windowSize.y));
}

// SDL repeats a finger as a mouse; that copy is left out.
void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize)
{
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    const auto feed = event.state == SDL_PRESSED ? Input::Press : Input::Release;
    feed(Input::kMouseFinger, ToCanvas(event.x, event.y, windowSize));
}

// A device's finger ids grow without end, so each finger borrows a small one while it is down.
void FeedFinger(const SDL_TouchFingerEvent& event)
{
    // The place in this table gives the finger its number. With all ten taken, a further finger is
    // ignored until it is lifted and put down again.
    static std::array<std::optional<SDL_FingerID>, 10> borrowers;
    // Touches that SDL makes up from the mouse are left out, and so are trackpads, whose positions
    // are not places on the window.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto slot = std::ranges::find(borrowers, std::optional(event.fingerId));
    // A down event alone may take an empty place, so the motion or lift of an unknown finger ends
    // here.
    if (slot == borrowers.end() && event.type == SDL_FINGERDOWN)
        slot = std::ranges::find(borrowers, std::optional<SDL_FingerID>());
    if (slot == borrowers.end())
        return;

    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    const auto feed = event.type == SDL_FINGERDOWN ? Input::Press
                      : event.type == SDL_FINGERUP ? Input::Release
                                                   : Input::Move;
    // Touch positions arrive as shares of the window from 0 to 1, so no window size is needed. The
    // place was emptied above on a lift, but its index still names the finger.
    feed(Input::kMouseFinger + 1 + static_cast<int>(slot - borrowers.begin()), ToCanvas(event.x, event.y));
}

void Paste()
{
    char* text = SDL_GetClipboardText();
    if (text != nullptr && *text != '\0')
        Input::Type(text);
    // SDL hands over a copy of the clipboard that the caller must free, also when it is empty.
    SDL_free(text);
}

void FeedKey(const SDL_Keysym& pressed)
{
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    };
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym)
            Input::PressKey(key);
    }
    // KMOD_CTRL covers the left and the right key, so one held bit is enough.
    if ((pressed.mod & KMOD_CTRL) != 0 && pressed.sym == SDLK_a)
        Input::PressKey(Key::SelectAll);
    if ((pressed.mod & KMOD_CTRL) != 0 && pressed.sym == SDLK_v)
        Paste();
}

} // namespace

void FeedInput(const SDL_Event& event, Vec2 windowSize)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FeedMouseButton(event.button, windowSize);
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::Move(Input::kMouseFinger, ToCanvas(event.motion.x, event.motion.y, windowSize));
        return;
    case SDL_MOUSEWHEEL:
        return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger);
    case SDL_TEXTINPUT:
        return Input::Type(event.text.text);
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, so a held Backspace goes on deleting.
        return FeedKey(event.key.keysym);
    default:
        return;
    }
}
