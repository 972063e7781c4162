/*
 * Each frame AfterUpdate puts the node back at its own place, measures on the screen what must be
 * seen, and works out one shift: first into the safe area, then up or down off the covers. That
 * shift is converted to the parent's space and added. The fields shift and placed carry over to
 * the next frame, where they tell a position set here from one set elsewhere; OnDisabled uses them
 * to take the shift back.
 */
#include "game/ui/behaviours/BhvStayOnScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UiSpace.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(BhvStayOnScreen);

namespace {

void Include(const Node& node, std::optional<Rect>& bounds)
{
    // A node without area adds nothing, so a bare parent does not stretch the bounds to its
    // position. All four corners are converted, since on a rotated node any of them may be the
    // outermost.
    if (const Rect rect = node.LocalRect(); rect.size.x > 0 && rect.size.y > 0) {
        for (const Vec2 corner :
             {rect.min, rect.Max(), Vec2{rect.min.x, rect.Max().y}, Vec2{rect.Max().x, rect.min.y}}) {
            const Vec2 point = UiSpace::LocalToScreen(node, corner);
            // The first point starts the rectangle; growing a default one would draw the screen's
            // origin into it.
            bounds = bounds ? bounds->Including(point) : Rect{point, {}};
        }
    }
}

void Gather(const Node& node, std::optional<Rect>& bounds)
{
    Include(node, bounds);
    for (const auto& child : node.OwnedChildren())
        if (child->IsActiveItself())
            Gather(*child, bounds);
}

// The screen rectangles of the buttons and panels that are drawn over the sign and would take its touches.
void GatherCovers(const Node& node, const Node& sign, std::vector<Rect>& covers)
{
    // Returning here also skips the subtree: what stands below a hidden or flattened node is not
    // seen, and the sign's own parts must not count as its covers.
    if (&node == &sign || !node.IsActiveItself() || node.Scale().x == 0 || node.Scale().y == 0)
        return;
    if (const auto* group = LiveOn<CanvasGroup>(node);
        group != nullptr && (!group->blocksTouches || group->Alpha() == 0))
        return;
    // A touch target that cannot be seen, such as the strips that keep touches at the window's edge off the map,
    // hides nothing.
    if (const Graphic* graphic = LiveOn<Graphic>(node);
        graphic != nullptr && graphic->touchTarget && graphic->Alpha() > 0) {
        std::optional<Rect> rect;
        Include(node, rect);
        if (rect)
            covers.push_back(*rect);
    }
    // Children are visited even when their parent covers nothing, as a plain container may hold
    // buttons.
    for (const auto& child : node.OwnedChildren())
        GatherCovers(*child, sign, covers);
}

bool Overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons: rectangles that only share an edge do not overlap. RiseClearOf depends
    // on this, because its moves end flush against a cover.
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

float ShiftAlong(float low, float high, float areaLow, float areaHigh)
{
    if (low < areaLow)
        return areaLow - low;
    // For an area from 0 to 100, a span from 90 to 120 moves by -20. One from 10 to 150 cannot
    // fit: of -50 and -10 the larger wins, which brings its low end to 0.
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

float BhvStayOnScreen::RiseClearOf(const Rect& rect, const Rect& area, const std::vector<Rect>& covers)
{
    const auto isCovered = [&](const Rect& at) {
        return std::ranges::any_of(covers, [&](const Rect& cover) { return Overlap(at, cover); });
    };
    if (!isCovered(rect))
        return 0;
    std::optional<float> best;
    // The shortest move that clears the covers ends at the edge of one of them, so trying the top
    // and bottom of each is enough. A sign from 10 to 30 under a cover from 20 to 50 can rise by
    // 40 or sink by 10; sinking wins if 0 to 20 lies inside the area and under no other cover.
    for (const Rect& cover : covers) {
        for (const float rise : {cover.Max().y - rect.min.y, cover.min.y - rect.Max().y}) {
            const Rect moved{rect.min + Vec2{0, rise}, rect.size};
            const bool isInside = moved.min.y >= area.min.y && moved.Max().y <= area.Max().y;
            if (isInside && !isCovered(moved) && (!best || std::abs(rise) < std::abs(*best)))
                best = rise;
        }
    }
    return best.value_or(0);
}

std::vector<Rect> BhvStayOnScreen::CoversOf(const Node& sign)
{
    std::vector<Rect> covers;
    for (const Ref<Canvas>& canvas : Canvas::Active()) {
        if (canvas->IsOverlay())
            GatherCovers(*canvas->node, sign, covers);
    }
    return covers;
}

void BhvStayOnScreen::OnDisabled()
{
    // If something else has moved the node since, it already stands at its own place and keeps it.
    if (placed && node->LocalPosition() == *placed)
        node->SetLocalPosition(*placed - shift);
    shift = {};
    placed.reset();
}

void BhvStayOnScreen::AfterUpdate()
{
    // Moved by someone else since the last frame, the node stands at its own place.
    const Vec2 own = placed && node->LocalPosition() == *placed ? *placed - shift : node->LocalPosition();
    // The old shift comes off before measuring. Left on, it would make the sign look well placed,
    // the new shift would be zero, and the sign would jump back and forth from frame to frame.
    node->SetLocalPosition(own);
    shift = {};
    if (const std::optional<Rect> bounds = ScreenBounds(shown ? *shown : *node)) {
        const Rect safe = Screen::SafeArea();
        const Rect area{safe.min + Vec2{margin, margin}, safe.size - Vec2{margin, margin} * 2};
        Vec2 onScreen = ShiftInto(*bounds, area);
        // Covers are tested against the rectangle as already moved into the area, since that slide
        // may itself bring it under a button.
        onScreen.y += RiseClearOf({bounds->min + onScreen, bounds->size}, area, CoversOf(*node));
        if (onScreen != Vec2{}) {
            const Vec2 centre = bounds->Center();
            const Ref<Node> parent = node->Parent();
            const auto toParent = [&](Vec2 screenPoint) {
                const Vec2 local = UiSpace::ScreenToLocal(*node, screenPoint);
                const Vec2 world = node->LocalToWorld(local);
                return parent ? parent->WorldToLocal(world) : world;
            };
            // Taking the difference of two converted points cancels the parent's origin and leaves
            // the movement alone, in the parent's units.
            shift = toParent(centre + onScreen) - toParent(centre);
        }
    }
    node->SetLocalPosition(own + shift);
    // Read back from the node, so that the exact comparison in the next frame is made with the
    // value it really holds.
    placed = node->LocalPosition();
}
