#include "engine/ui/Capture.h"

// TODO(#2): draw into a texture.
Sprite Capture::Subtree(const Node&, const Sprite& reused)
{
    return reused;
}

Sprite Capture::View(const Camera&, const Sprite& reused)
{
    return reused;
}
