#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

// The window as the game sees it. Every "screen" position is in canvas pixels from the lower left corner, whatever
// the window's real size.
namespace Screen {

constexpr Vec2 kDesignSize{1334, 750};

// The design size, grown along one axis to the window's aspect.
Vec2 Size();
float Width();
float Height();
// The part that nothing covers: on the desktop, all of it.
Rect SafeArea();

// The real pixels of the window, and how many of them make one canvas pixel.
Vec2 PixelSize();
float PixelScale();
void SetPixelSize(Vec2 pixels);
Event<>& OnResize();

// Whether the screen saver is held off.
bool IsKeptAwake();
void SetKeptAwake(bool isKeptAwake);

} // namespace Screen
