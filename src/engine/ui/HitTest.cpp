/*
 * Finds what lies under a screen point, UI before colliders. Hit::At goes through the canvases
 * from last to first, and Foremost searches each one's nodes depth first, later siblings before
 * earlier ones and children before their parent. ColliderAt is asked when no canvas has a catch.
 */
#include "engine/ui/HitTest.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

#include <ranges>

REGISTER_COMPONENT(TouchPicker);

namespace {

struct Probe {
    Vec2 onScreen;
    Vec2 inWorld;
};

bool Catches(const Node& node, const Probe& probe)
{
    // Listeners count only on a node without a graphic; beside one, the graphic's touchTarget
    // decides.
    if (!node.Get<Graphic>())
        return LiveOn<PointerListener>(node) != nullptr || LiveOn<DragListener>(node) != nullptr;
    const Graphic* graphic = LiveOn<Graphic>(node);
    return graphic != nullptr && graphic->touchTarget && graphic->CatchesTouch(probe.onScreen);
}

Node* Foremost(Node& node, const Probe& probe)
{
    // At a zero scale WorldToLocal below would have no inverse.
    if (!node.IsActiveItself() || node.Scale().x == 0 || node.Scale().y == 0)
        return nullptr;
    if (const auto* group = LiveOn<CanvasGroup>(node); group != nullptr && !group->blocksTouches)
        return nullptr;
    const bool isInside = node.LocalRect().Contains(node.WorldToLocal(probe.inWorld));
    // A mask cuts off its whole subtree. Without one the search goes on, since children may stick
    // out of their parent's rectangle.
    if (!isInside && LiveOn<RectMask>(node) != nullptr)
        return nullptr;

    for (const auto& child : std::views::reverse(node.OwnedChildren())) {
        if (Node* found = Foremost(*child, probe))
            return found;
    }
    return isInside && Catches(node, probe) ? &node : nullptr;
}

Ref<Node> ColliderAt(Vec2 screenPoint)
{
    for (const Camera* camera : std::views::reverse(Camera::Active())) {
        if (LiveOn<TouchPicker>(*camera->node) == nullptr)
            continue;
        for (const Ref<Collider>& collider : Physics::AllAt(camera->ScreenToWorld(screenPoint))) {
            if (!collider->isSensor && camera->Sees(collider->node->Layer()))
                return collider->node;
        }
    }
    return nullptr;
}

} // namespace

Hit Hit::At(Vec2 screenPoint)
{
    const std::vector<Ref<Canvas>> canvases = Canvas::Active();
    for (const Ref<Canvas>& canvas : std::views::reverse(canvases)) {
        const Vec2 scale = canvas->node->WorldScale();
        // Foremost checks scales from the canvas's node downwards; a zero further up shows only
        // here.
        if (scale.x == 0 || scale.y == 0)
            continue;
        if (Node* found = Foremost(*canvas->node, {screenPoint, canvas->ScreenToWorld(screenPoint)}))
            return {found, true};
    }
    return {ColliderAt(screenPoint), false};
}
