/*
 * Keeps the window's pixel size and derives the canvas size and scale from it at each call.
 */
#include "engine/render/Screen.h"

#include "engine/core/Statics.h"

#include <algorithm>
#include <utility>

namespace Screen {
namespace {

Vec2 pixelSize = kDesignSize;
bool keptAwake = false;
const StaticReset reset(Lifetime::Run, pixelSize, keptAwake);

} // namespace

Vec2 Size()
{
    const Vec2 size = pixelSize / PixelScale();
    // A window of 2668 by 750 has scale 1, so the canvas is 2668 by 750. The max keeps rounding
    // from leaving an axis just under the design size.
    return {std::max(size.x, kDesignSize.x), std::max(size.y, kDesignSize.y)};
}

float Width()
{
    return Size().x;
}

float Height()
{
    return Size().y;
}

Rect SafeArea()
{
    return {{}, Size()};
}

Vec2 PixelSize()
{
    return pixelSize;
}

float PixelScale()
{
    return std::min(pixelSize.x / kDesignSize.x, pixelSize.y / kDesignSize.y);
}

void SetPixelSize(Vec2 pixels)
{
    // Stored before the event is raised, so that handlers read the new size; an unchanged size
    // raises nothing.
    if (pixels.x >= 1 && pixels.y >= 1 && std::exchange(pixelSize, pixels) != pixels)
        OnResize()();
}

Event<>& OnResize()
{
    static Event<> event;
    return event;
}

bool IsKeptAwake()
{
    return keptAwake;
}

void SetKeptAwake(bool isKeptAwake)
{
    keptAwake = isKeptAwake;
}

} // namespace Screen
