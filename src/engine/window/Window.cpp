#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/GlWindow.h"

#include <SDL.h>

namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

Key EditingKey(SDL_Keycode code)
{
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    };
    for (const auto& [keycode, key] : kKeys) {
        if (keycode == code)
            return key;
    }
    return Key::None;
}

void FeedKey(const SDL_Keysym& pressed)
{
    const bool withControl = (pressed.mod & KMOD_CTRL) != 0;
    if (withControl && pressed.sym == SDLK_v) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        Input::Type(pasted ? pasted.get() : "");
    } else if (withControl && pressed.sym == SDLK_a) {
        Input::PressKey(Key::SelectAll);
    } else if (const Key key = EditingKey(pressed.sym); key != Key::None) {
        Input::PressKey(key);
    }
}

// From fractions of the window, counted from its top left.
Vec2 ToScreen(float across, float down)
{
    return Screen::Size() * Vec2{across, 1 - down};
}

void FeedFinger(const SDL_TouchFingerEvent& event)
{
    constexpr int kFingerIds = 1 << 20;
    const int finger = Input::kMouseFinger + 1 + static_cast<int>(event.fingerId & (kFingerIds - 1));
    const auto feed = event.type == SDL_FINGERDOWN ? Input::Press
                      : event.type == SDL_FINGERUP ? Input::Release
                                                   : Input::Move;
    feed(finger, ToScreen(event.x, event.y));
}

} // namespace

Window::Window(const std::string& title, const Sprite& icon)
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    gl = GlWindow::OpenOnDesktop(title, Screen::kDesignSize);
    SDL_SetWindowMinimumSize(gl->Handle(), kLeastWidth, kLeastHeight);
    if (icon)
        SetIcon(icon);
    ReadSize();
}

Window::~Window() = default;

void Window::ReadEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        isClosed |= event.type == SDL_QUIT;
        FeedInput(event);
    }
    ReadSize();
    Screen::IsKeptAwake() && !IsMinimised() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Present()
{
    SDL_GL_SwapWindow(gl->Handle());
}

void Window::Raise()
{
    SDL_RestoreWindow(gl->Handle());
    SDL_RaiseWindow(gl->Handle());
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(gl->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(const Sprite& icon)
{
    const SpriteRecord& record = icon.Source()->record;
    Picture sheet = Picture::LoadPng(record.atlas);
    sheet.Unpremultiply();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&sheet.At(record.pixelX, record.pixelY), record.pixelWidth,
                                           record.pixelHeight, 32, sheet.Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(gl->Handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::ReadSize()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(gl->Handle(), &width, &height);
    Screen::SetPixelSize({static_cast<float>(width), static_cast<float>(height)});
}

void Window::FeedInput(const SDL_Event& event) const
{
    const auto mouseAt = [this](int x, int y) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(gl->Handle(), &width, &height);
        return ToScreen(Math::Fraction(x + 0.5f, width), Math::Fraction(y + 0.5f, height));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::Press : Input::Release;
            feed(Input::kMouseFinger, mouseAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        return Input::Move(Input::kMouseFinger, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger);
    case SDL_TEXTINPUT:
        return Input::Type(event.text.text);
    case SDL_KEYDOWN:
        return FeedKey(event.key.keysym);
    }
}
