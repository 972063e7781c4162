#pragma once

#include <functional>

struct AppOptions;

// The game in its window on the desktop, frame after frame at the target rate, until the player closes the window or
// the game quits, or until `isOver` holds after a frame.
void Play(const AppOptions& options, const std::function<bool()>& isOver = nullptr);
