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

// Has the sheets of sprites that a screen about to be built will show decoded beforehand, on threads of their own,
// and loaded, the large ones one a picture and the small ones a few a picture, so that its first picture neither waits
// for them nor writes them. Unless a wait holds the screen until they are at hand, as the clouds and the loading
// screen do, its small sheets are only decoded, and written as they are drawn. Nothing when nothing has been drawn
// yet.
void Prefetch(const std::vector<Sprite>& sprites, bool isHeld = true);
// Whether what was prefetched is not all at hand yet.
bool IsPrefetching();
// While a screen is built behind a cover, such as the clouds: what the world's pictures draw meanwhile is sent ahead
// and held as a prefetched screen's is, rather than loaded, and what is not at hand yet is left out of them, so that
// the first picture in sight neither waits for its sheets nor writes them.
void HideWorld(bool isHidden);

// Of the last picture.
int DrawCallCount();

} // namespace Rendering
