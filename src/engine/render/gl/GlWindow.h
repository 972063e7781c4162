#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct Gpu;
struct SDL_Window;

// An OpenGL ES 2 context, the window that it hangs on, and all that lives in it. There is at most one.
class GlWindow {
public:
    // Throws when there is no display.
    static std::unique_ptr<GlWindow> OpenOnDesktop(const std::string& title, Vec2 size);
    // The desktop's while that is open. Otherwise one without a display is opened, and kept for the process.
    static GlWindow& Current();
    // Whether something has been drawn in this process, in a window or without one.
    static bool IsOpen();
    ~GlWindow();

    bool IsOnDesktop() const { return isOnDesktop; }
    SDL_Window* Handle() const { return window; }
    Gpu& GetGpu() { return *gpu; }
    bool HasGpu() const { return gpu != nullptr; }

private:
    explicit GlWindow(bool isOnDesktop);
    void Open(const std::string& title, Vec2 size);

    bool isOnDesktop;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Gpu> gpu;
};
