#pragma once

#include "engine/core/Math.h"

union SDL_Event;

// Feeds a mouse, touch or keyboard event of the window to Input; other events are ignored. `windowSize` is in the
// window's own units, those of its mouse events.
void FeedInput(const SDL_Event& event, Vec2 windowSize);
