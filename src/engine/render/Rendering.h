#pragma once

#include "engine/render/Picture.h"

// Draws the scene: what each camera sees, then the screen canvases. The first use opens OpenGL, without a display if
// no window is open.
namespace Rendering {

void DrawFrame();
Picture Screenshot();

// Of the last frame or screenshot.
int DrawCallCount();

} // namespace Rendering
