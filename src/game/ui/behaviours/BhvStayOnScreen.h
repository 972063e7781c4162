#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

// Keeps a sign that stands in the world, such as a bubble over a ship, wholly inside the screen's safe area, a margin
// in from its edges: where its own place would cut it, it slides along the edge, and it goes back to its place once
// that is in sight. Where the buttons of the screen's pages would hide it, it rises or sinks until it clears them.
// Whatever else sets the node's position sets its own place; put it below a node whose place is given, so that this
// stays where it is.
class BhvStayOnScreen : public Component {
public:
    void Bind(Binder& bind) override;

    // The screen rectangle, in canvas pixels, around the rectangles of the node's active subtree.
    static std::optional<Rect> ScreenBounds(const Node& root);
    // How far a rectangle must move to lie inside another, nothing when it does; a rectangle that is too large keeps
    // its lower left corner inside.
    static Vec2 ShiftInto(const Rect& rect, const Rect& area);
    // The least upward or downward move that takes a rectangle off the covers and keeps it inside the area; nothing
    // when it is clear or no such move exists, as under a dialog's backdrop.
    static float RiseClearOf(const Rect& rect, const Rect& area, const std::vector<Rect>& covers);
    // The screen rectangles of what the screen's pages draw over the sign that can be seen and takes touches.
    static std::vector<Rect> CoversOf(const Node& sign);

private:
    void OnDisabled() override;
    void AfterUpdate() override;

    float margin = 12;
    // What must be seen, in the node's subtree; the node itself when not set.
    Ref<Node> shown;

    Vec2 shift;
    std::optional<Vec2> placed;
};
