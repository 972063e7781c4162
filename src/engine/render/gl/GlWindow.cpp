#include "engine/render/gl/GlWindow.h"

#include "engine/core/Error.h"
#include "engine/core/Statics.h"
#include "engine/render/gl/Gpu.h"

#include <SDL.h>
#include <algorithm>
#include <malloc.h>

namespace {

GlWindow* current = nullptr;

// A game started afresh in this process draws nothing of the last one's sheets until it needs them.
const StaticReset reset(Lifetime::Run, [] {
    if (current != nullptr && current->HasGpu())
        current->GetGpu().pages.DropAll();
});

// With no display, SDL falls back on drivers that show nothing. That is only right when the player has asked for one.
bool HasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// Left in the heap, decoded sheets fill it with holes. The blocks of about 64 KB that a software driver takes and gives
// back for each picture stay in it: made anew by the kernel, each picture would fault in their pages again.
void KeepLargeBlocksOffTheHeap()
{
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

Vec2 FitToDesktop(Vec2 size)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    return size * std::min({1.0f, usable.w / size.x, usable.h / size.y});
}

} // namespace

GlWindow::GlWindow(bool isOnDesktop) : isOnDesktop(isOnDesktop)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("there is no display to open the window on (") + SDL_GetError() + ")");
    KeepLargeBlocksOffTheHeap();
    current = this;
}

GlWindow::~GlWindow()
{
    gpu.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    current = nullptr;
}

std::unique_ptr<GlWindow> GlWindow::OpenOnDesktop(const std::string& title, Vec2 size)
{
    std::unique_ptr<GlWindow> opened(new GlWindow(true));
    if (!HasDisplay())
        throw Error("there is no display to open the window on");
    opened->Open(title, FitToDesktop(size));
    // The loop keeps its own rate.
    SDL_GL_SetSwapInterval(0);
    return opened;
}

bool GlWindow::IsOpen()
{
    return current != nullptr && current->HasGpu();
}

GlWindow& GlWindow::Current()
{
    if (current == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        std::unique_ptr<GlWindow> opened(new GlWindow(false));
        opened->Open("", {1, 1});
        current = opened.release();
    }
    return *current;
}

void GlWindow::Open(const std::string& title, Vec2 size)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Math::RoundInt(size.x),
                         Math::RoundInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr)
        throw Error(std::string("OpenGL ES 2 cannot be used (") + SDL_GetError() + ")");
    gpu = std::make_unique<Gpu>();
}
