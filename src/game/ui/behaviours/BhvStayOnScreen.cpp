#include "game/ui/behaviours/BhvStayOnScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/UiSpace.h"

REGISTER_COMPONENT(BhvStayOnScreen);

namespace {

void Gather(const Node& node, std::optional<Rect>& bounds)
{
    if (const Rect rect = node.LocalRect(); rect.size.x > 0 && rect.size.y > 0) {
        for (const Vec2 corner :
             {rect.min, rect.Max(), Vec2{rect.min.x, rect.Max().y}, Vec2{rect.Max().x, rect.min.y}}) {
            const Vec2 point = UiSpace::LocalToScreen(node, corner);
            bounds = bounds ? bounds->Including(point) : Rect{point, {}};
        }
    }
    for (const auto& child : node.OwnedChildren())
        if (child->IsActiveItself())
            Gather(*child, bounds);
}

float ShiftAlong(float low, float high, float areaLow, float areaHigh)
{
    if (low < areaLow)
        return areaLow - low;
    if (high > areaHigh)
        return std::max(areaHigh - high, areaLow - low);
    return 0;
}

} // namespace

void BhvStayOnScreen::Bind(Binder& bind)
{
    BIND_FIELDS(margin, shown);
}

std::optional<Rect> BhvStayOnScreen::ScreenBounds(const Node& root)
{
    std::optional<Rect> bounds;
    Gather(root, bounds);
    return bounds;
}

Vec2 BhvStayOnScreen::ShiftInto(const Rect& rect, const Rect& area)
{
    return {ShiftAlong(rect.min.x, rect.Max().x, area.min.x, area.Max().x),
            ShiftAlong(rect.min.y, rect.Max().y, area.min.y, area.Max().y)};
}

void BhvStayOnScreen::OnDisabled()
{
    if (placed && node->LocalPosition() == *placed)
        node->SetLocalPosition(*placed - shift);
    shift = {};
    placed.reset();
}

void BhvStayOnScreen::AfterUpdate()
{
    // Moved by someone else since the last frame, the node stands at its own place.
    const Vec2 own = placed && node->LocalPosition() == *placed ? *placed - shift : node->LocalPosition();
    node->SetLocalPosition(own);
    shift = {};
    if (const std::optional<Rect> bounds = ScreenBounds(shown ? *shown : *node)) {
        const Rect safe = Screen::SafeArea();
        const Rect area{safe.min + Vec2{margin, margin}, safe.size - Vec2{margin, margin} * 2};
        const Vec2 onScreen = ShiftInto(*bounds, area);
        if (onScreen != Vec2{}) {
            const Vec2 centre = bounds->Center();
            const Ref<Node> parent = node->Parent();
            const auto toParent = [&](Vec2 screenPoint) {
                const Vec2 local = UiSpace::ScreenToLocal(*node, screenPoint);
                const Vec2 world = node->LocalToWorld(local);
                return parent ? parent->WorldToLocal(world) : world;
            };
            shift = toParent(centre + onScreen) - toParent(centre);
        }
    }
    node->SetLocalPosition(own + shift);
    placed = node->LocalPosition();
}
