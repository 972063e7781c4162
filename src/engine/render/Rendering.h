#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <vector>

class Painter;

// Draws the scene: what each camera sees, then the screen canvases. The first use opens OpenGL, without a display if
// no window is open.
namespace Rendering {

void DrawFrame();
Picture Screenshot();
// What `paint` draws on a clear ground, as a sprite the size of the screen. See Capture.h.
Sprite DrawSprite(const std::function<void(Painter&)>& paint, const Sprite& reused);
// The whole picture, not yet premultiplied, with its pivot at the centre.
Sprite MakeSprite(Picture picture);

// Has the large sheets of sprites that a screen about to be built will show decoded beforehand, on threads of their
// own, and loaded one a picture, so that its first picture need not wait for them. Nothing when nothing has been drawn
// yet.
void Prefetch(const std::vector<Sprite>& sprites);
// Whether what was prefetched is not all at hand yet.
bool IsPrefetching();

// Of the last picture.
int DrawCallCount();

} // namespace Rendering
