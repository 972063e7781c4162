/*
 * Converts points between the screen and a node's own space by way of world space, and boxes node
 * rectangles in the space of another node.
 */
#include "engine/ui/UiSpace.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

// Nothing for a node on a screen canvas.
Ref<Camera> CameraOf(const Node& node)
{
    // A node that is under no overlay canvas goes through the main camera. Where this yields null,
    // callers take screen and world points as the same.
    const Ref<Canvas> canvas = Canvas::Of(node);
    return canvas && canvas->IsOverlay() ? nullptr : Camera::Main();
}

} // namespace

Vec2 UiSpace::ScreenToLocal(const Node& node, Vec2 screenPoint)
{
    const Ref<Camera> camera = CameraOf(node);
    return node.WorldToLocal(camera ? camera->ScreenToWorld(screenPoint) : screenPoint);
}

Vec2 UiSpace::LocalToScreen(const Node& node, Vec2 localPoint)
{
    const Ref<Camera> camera = CameraOf(node);
    return camera ? camera->WorldToScreen(node.LocalToWorld(localPoint)) : node.LocalToWorld(localPoint);
}

Rect UiSpace::RelativeRect(const Node& space, const Node& target)
{
    const Rect rect = target.LocalRect();
    if (&space == &target)
        return rect;
    const Affine toSpace = space.ToWorld().Inverse() * target.ToWorld();
    // All four corners count, since the target may be turned: a unit square turned by 45 degrees
    // has two opposite corners on one vertical line, and they alone would give a box without
    // width.
    return Rect{toSpace.Apply(rect.min), {}}
        .Including(toSpace.Apply(rect.Max()))
        .Including(toSpace.Apply({rect.min.x, rect.Max().y}))
        .Including(toSpace.Apply({rect.Max().x, rect.min.y}));
}

Rect UiSpace::RelativeBounds(const Node& space, const Node& target)
{
    Rect bounds = RelativeRect(space, target);
    for (const auto& child : target.OwnedChildren()) {
        if (child->IsActiveItself()) {
            const Rect inner = RelativeBounds(space, *child);
            bounds = bounds.Including(inner.min).Including(inner.Max());
        }
    }
    return bounds;
}
