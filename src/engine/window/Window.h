#pragma once

#include <memory>
#include <string>

class GlWindow;
class Sprite;

// The game's window on the desktop. While it is open, frames are drawn into it, it gives Screen its size, and what the
// player does in it reaches Input.
class Window {
public:
    // Throws when there is no display.
    Window(const std::string& title, const Sprite& icon);
    ~Window();

    // Before each frame.
    void ReadEvents();
    // Shows what has been drawn.
    void Present();
    void Raise();

    // The player has closed it, or the process has been asked to end.
    bool IsClosed() const { return isClosed; }
    bool IsMinimised() const;

private:
    void SetIcon(const Sprite& icon);

    std::unique_ptr<GlWindow> gl;
    bool isClosed = false;
};
