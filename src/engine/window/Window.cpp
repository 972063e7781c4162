/*
 * Opens the desktop window and, once a frame, drains SDL's event queue into the input code, then
 * passes the drawable size on to Screen and decides whether the screen saver may run.
 */
#include "engine/window/Window.h"

#include "engine/input/SdlInput.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/GlWindow.h"

#include <SDL.h>

namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

Vec2 Measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Window::Window(const std::string& title, const Sprite& icon)
{
    // Lets the click that focuses the window also count as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    gl = GlWindow::OpenOnDesktop(title, Screen::kDesignSize);
    SDL_SetWindowMinimumSize(gl->Handle(), kLeastWidth, kLeastHeight);
    if (icon)
        SetIcon(icon);
    Screen::SetPixelSize(Measure(SDL_GL_GetDrawableSize, gl->Handle()));
}

Window::~Window() = default;

void Window::ReadEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        isClosed |= event.type == SDL_QUIT;
        // SDL gives mouse positions in window units, which can differ from drawable pixels on a
        // high-density display, so input gets the window size and Screen the drawable size.
        FeedInput(event, Measure(SDL_GetWindowSize, gl->Handle()));
    }
    Screen::SetPixelSize(Measure(SDL_GL_GetDrawableSize, gl->Handle()));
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
    // The surface borrows the pixels of the sheet, which must outlive it. The pitch is that of the
    // whole sheet, so each row of the icon is found inside the atlas.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&sheet.At(record.pixelX, record.pixelY), record.pixelWidth,
                                           record.pixelHeight, 32, sheet.Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(gl->Handle(), surface);
    SDL_FreeSurface(surface);
}
