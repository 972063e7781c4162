/*
 * Draws a subtree, or the world through a camera, into a sprite.
 */
#include "engine/ui/Capture.h"

#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

Sprite Capture::Subtree(const Node& root, const Sprite& reused)
{
    // Nodes must stand in their final places before the picture is taken. It starts at full
    // opacity, whatever groups lie above the root.
    Layout::RefreshAll();
    return Rendering::DrawSprite([&](Painter& painter) { Canvas::DrawSubtree(painter, root); }, reused);
}

Sprite Capture::View(const Camera& camera, const Sprite& reused)
{
    return Rendering::DrawSprite(
        [&](Painter& painter) {
            painter.LookThrough(&camera);
            painter.DrawSorted(World::Root());
        },
        reused);
}
