#pragma once

#include "engine/render/Sprite.h"

class Camera;
class Node;

// Takes a picture the size of the screen, to be shown as a sprite. An earlier picture given as `reused` is drawn over,
// if the window still has that size.
namespace Capture {

// The graphics of a node and its subtree, where they stand on the screen, on a clear ground.
Sprite Subtree(const Node& root, const Sprite& reused = {});
Sprite View(const Camera& camera, const Sprite& reused = {});

} // namespace Capture
