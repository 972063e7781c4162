#include "engine/render/gl/GlWindow.h"

#include "engine/core/Error.h"
#include "engine/core/Statics.h"
#include "engine/render/gl/Gpu.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

// Blocks of this size and more are asked to lie in huge pages.
constexpr std::size_t kHugePagedBytes = 4u << 20;

// Only whole pages of the block, so that what lies beside it is left as it is.
void AskForHugePages(void* block, std::size_t size)
{
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + size) & ~(kPage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

Vec2 FitToDesktop(Vec2 size)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    return size * std::min({1.0f, usable.w / size.x, usable.h / size.y});
}

} // namespace

// A software driver takes the memory of each texture through this, and clears it at once. Faulted in a 4 KB page at a
// time, a new page of sheets of 32 MB then costs 30 to 50 ms in a virtual machine, in the frame that makes it; in huge
// pages it costs a few, and giving it back far less too. The block is the allocator's as before, freed as any other.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    using Allocate = int (*)(void**, std::size_t, std::size_t);
    static const auto allocate = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "posix_memalign"));
    const int result = allocate(block, alignment, size);
    if (result == 0 && size >= kHugePagedBytes)
        AskForHugePages(*block, size);
    return result;
}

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
