/*
 * Scrolls by setting the anchored position of the content, which MoveTo does one axis at a time.
 * Travel computes the range of positions that fill the view, and Overshoot tells how far a
 * position lies outside it. During a drag OnDrag places the content and AfterUpdate measures its
 * speed; after the drag AfterUpdate lets Coast use up that speed or spring back. The setters and
 * BringIntoView refresh the layout before they compute a place, because Travel depends on current
 * sizes.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"

#include <cmath>
#include <limits>

REGISTER_COMPONENT(ScrollRect);

namespace {

// Pointers to members, so that one loop body serves both axes through `.*axis`.
constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};
// Of a pixel, within which a node counts as shown.
constexpr float kShownSlack = 0.5f;

// The share of a glide's speed that is left after a second.
constexpr float kSpeedKeptPerSecond = 0.135f;
// Of the critically damped spring that pulls it back, per second.
constexpr float kSpringRate = 20;
// In pixels per second. The glide decays by a factor and would never reach zero by itself.
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.05f;
// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedSmoothing = 10;
// The share of the pull that the content follows at first, before Rubber flattens out.
constexpr float kRubberStiffness = 0.55f;
constexpr float kPixelsPerNotch = 80;

// How far the content follows a finger that pulls it past its end: never as far as the view is long.
float Rubber(float pull, float viewLength)
{
    // With a view of 400 and a pull of 200, give is 0.275 and the content goes about 86 pixels
    // past its end.
    const float give = Math::Fraction(std::abs(pull) * kRubberStiffness, viewLength);
    return std::copysign(viewLength * give / (give + 1), pull);
}

} // namespace

void ScrollRect::Bind(Binder& bind)
{
    BIND_REQUIRED(content);
    BIND_FIELDS(viewport, horizontal, vertical, valueChanged);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position)
{
    SetNormalizedPosition(&Vec2::x, position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position)
{
    SetNormalizedPosition(&Vec2::y, position);
}

void ScrollRect::StopMovement()
{
    velocity = {};
}

bool ScrollRect::Shows(const Node& descendant) const
{
    // The parent of the content is the common space, since it stays put while the content moves.
    const Node& space = *content->Parent();
    const Rect view = UiSpace::RelativeRect(space, viewport ? *viewport : *node);
    const Rect shown = UiSpace::RelativeBounds(space, descendant);
    return shown.min.x >= view.min.x - kShownSlack && shown.min.y >= view.min.y - kShownSlack &&
           shown.Max().x <= view.Max().x + kShownSlack && shown.Max().y <= view.Max().y + kShownSlack;
}

bool ScrollRect::IsBroughtIntoView(const Node& descendant) const
{
    const Vec2 shift = PlaceShowing(descendant) - content->AnchoredPosition();
    // The second half holds when the node is too long, or the content is at its end, and
    // BringIntoView would move it by no more than the slack.
    return Shows(descendant) || (std::abs(shift.x) <= kShownSlack && std::abs(shift.y) <= kShownSlack);
}

void ScrollRect::BringIntoView(const Node& descendant)
{
    Layout::RefreshAll();
    StopMovement();
    const Vec2 place = PlaceShowing(descendant);
    // Does not ask Moves, so it also works along an axis that is closed to the player.
    for (const Axis axis : kAxes)
        MoveTo(axis, place.*axis);
}

Vec2 ScrollRect::PlaceShowing(const Node& descendant) const
{
    const Node& space = *content->Parent();
    const Rect view = UiSpace::RelativeRect(space, viewport ? *viewport : *node);
    const Rect shown = UiSpace::RelativeBounds(space, descendant);
    const Rect travel = Travel();
    Vec2 place;
    for (const Axis axis : kAxes) {
        const bool startsHigh = axis == &Vec2::y;
        // For a view from 0 to 400 and a node from -300 to 200 in height, the first step gives 300
        // to show the bottom; the top would then be at 500, so the second step settles on 200.
        float shift = 0;
        // The end that is read first is brought in last, so that it wins.
        if (startsHigh ? shown.min.*axis < view.min.*axis : shown.Max().*axis > view.Max().*axis)
            shift = startsHigh ? view.min.*axis - shown.min.*axis : view.Max().*axis - shown.Max().*axis;
        if (startsHigh ? shown.Max().*axis + shift > view.Max().*axis : shown.min.*axis + shift < view.min.*axis)
            shift = startsHigh ? view.Max().*axis - shown.Max().*axis : view.min.*axis - shown.min.*axis;
        place.*axis = Math::Clamp(content->AnchoredPosition().*axis + shift, travel.min.*axis, travel.Max().*axis);
    }
    return place;
}

// A list that cannot move leaves the finger to the button under it.
float ScrollRect::DragThreshold() const
{
    // No distance reaches infinity, so the drag never begins and the press under the finger is not
    // cancelled.
    return horizontal || vertical ? DragListener::DragThreshold() : std::numeric_limits<float>::infinity();
}

void ScrollRect::OnDragPossible(const PointerEvent&)
{
    StopMovement();
}

void ScrollRect::OnDragBegin(const PointerEvent& event)
{
    isDragging = true;
    // Where the finger was before this frame's movement. The way it went below the threshold is
    // left out, so the content does not jump when the drag begins.
    dragStart = UiSpace::ScreenToLocal(*content->Parent(), event.position - event.delta);
    positionAtDragStart = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    // After being disabled during a drag, it ignores the rest of that drag, though the finger
    // keeps sending it.
    if (!isDragging)
        return;
    // Reckoned from the start of the drag and not from the last frame, so the rubber effect does
    // not add up. Taking off the pull gives the nearest end, to which the softened pull is added.
    const Vec2 wanted = positionAtDragStart + UiSpace::ScreenToLocal(*content->Parent(), event.position) - dragStart;
    const Vec2 pull = Overshoot(wanted);
    const Vec2 viewSize = (viewport ? viewport : node)->Size();
    for (const Axis axis : kAxes) {
        if (Moves(axis))
            MoveTo(axis, wanted.*axis - pull.*axis + Rubber(pull.*axis, viewSize.*axis));
    }
}

void ScrollRect::OnDragEnd(const PointerEvent&)
{
    // The velocity is kept, and Coast glides on with it.
    isDragging = false;
}

void ScrollRect::OnWheel(float notches)
{
    // With both axes open the wheel moves the vertical one. A positive notch lowers the content by
    // 80 pixels and so shows what is further up.
    const Axis axis = vertical ? &Vec2::y : &Vec2::x;
    if (!Moves(axis) || isDragging)
        return;
    StopMovement();
    const Vec2 wanted = content->AnchoredPosition() + Vec2{notches, -notches} * kPixelsPerNotch;
    // Stops dead at the end, without rubber.
    MoveTo(axis, wanted.*axis - Overshoot(wanted).*axis);
}

void ScrollRect::OnDisabled()
{
    isDragging = false;
    StopMovement();
}

void ScrollRect::AfterUpdate()
{
    const float seconds = Time::RealDelta();
    if (isDragging && seconds > 0) {
        // The speed is that of the content, not of the finger. It sinks while the finger rests, so
        // that lifting it after a pause causes no flick.
        const Vec2 fingerSpeed = (content->AnchoredPosition() - lastPosition) / seconds;
        velocity = Math::Lerp(velocity, fingerSpeed, seconds * kSpeedSmoothing);
    } else if (!isDragging) {
        for (const Axis axis : kAxes)
            Coast(axis, seconds);
    }

    // Compares with the place one frame ago, so moves made by other code are noticed too.
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        valueChanged(NormalizedPosition());
}

// The anchored positions between which the content fills the view. One that is too small rests by its pivot.
Rect ScrollRect::Travel() const
{
    const Node& space = *content->Parent();
    const Rect view = UiSpace::RelativeRect(space, viewport ? *viewport : *node);
    const Rect own = content->LocalRect();
    const Vec2 size = own.size * content->Scale();
    // From the anchored position to the lower left corner of the content, in the parent's space.
    const Vec2 corner = content->LocalPosition() - content->AnchoredPosition() + own.min * content->Scale();

    // At the minimum the content's upper right corner meets that of the view, at the maximum their
    // lower left corners meet. A content of 2000 in a view of 400 can travel 1600.
    Rect travel{view.Max() - size - corner, size - view.size};
    for (const Axis axis : kAxes) {
        if (travel.size.*axis < 0) {
            // A content of 100 in a view of 400 has a size of -300 here. Pivot 1 leaves it at the
            // top or right, pivot 0 moves it 300 down or left, and 0.5 centres it.
            travel.min.*axis += travel.size.*axis * (1 - content->Pivot().*axis);
            travel.size.*axis = 0;
        }
    }
    return travel;
}

Vec2 ScrollRect::Overshoot(Vec2 position) const
{
    const Rect travel = Travel();
    return position - Vec2{Math::Clamp(position.x, travel.min.x, travel.Max().x),
                           Math::Clamp(position.y, travel.min.y, travel.Max().y)};
}

Vec2 ScrollRect::NormalizedPosition() const
{
    const Rect travel = Travel();
    // Counted from the maximum, where the left or bottom end shows, hence 0 there.
    const Vec2 fromStart = travel.Max() - content->AnchoredPosition();
    return {Math::Fraction(fromStart.x, travel.size.x), Math::Fraction(fromStart.y, travel.size.y)};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position)
{
    Layout::RefreshAll();
    const Rect travel = Travel();
    // The inverse of NormalizedPosition, and not clamped: with a travel from -1600 to 0, a
    // position of 0.25 gives -400.
    MoveTo(axis, travel.Max().*axis - position * travel.size.*axis);
    velocity.*axis = 0;
}

bool ScrollRect::Moves(Axis axis) const
{
    return axis == &Vec2::x ? horizontal : vertical;
}

void ScrollRect::Coast(Axis axis, float seconds)
{
    float& speed = velocity.*axis;
    if (!Moves(axis)) {
        speed = 0;
        return;
    }
    // The content's size may be out of date, and it must not spring back from an end that is about to move.
    if (Overshoot(content->AnchoredPosition()).*axis != 0)
        Layout::RefreshAll();

    const float position = content->AnchoredPosition().*axis;
    // Computed anew, since the refresh may have moved the end.
    const float overshoot = Overshoot(content->AnchoredPosition()).*axis;
    if (overshoot != 0) {
        // The exact solution of the damped spring, so a long frame cannot make it swing out. From
        // 10 pixels at rest, 0.05 seconds leave about 7.4.
        const float decay = std::exp(-kSpringRate * seconds);
        const float drift = (speed + kSpringRate * overshoot) * seconds;
        const float left = (overshoot + drift) * decay;
        // A change of sign means that it has passed the end; it is then put exactly on it.
        const bool hasArrived = std::abs(left) < kRestingDistance || left * overshoot < 0;
        speed = hasArrived ? 0 : (speed - kSpringRate * drift) * decay;
        MoveTo(axis, position - overshoot + (hasArrived ? 0 : left));
    } else if (speed != 0) {
        speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(kSpeedKeptPerSecond, seconds);
        MoveTo(axis, position + speed * seconds);
    }
}

void ScrollRect::MoveTo(Axis axis, float position)
{
    Vec2 moved = content->AnchoredPosition();
    moved.*axis = position;
    content->SetAnchoredPosition(moved);
}
