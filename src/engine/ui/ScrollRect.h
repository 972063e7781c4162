#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

// Lets a finger or the wheel move a larger content behind its node's rectangle. The content glides on after a flick
// and springs back from beyond its ends. Disabling it stops all that.
//
//     <node size="600 400">
//       <ScrollRect content="@content" horizontal="false"/>
//       <RectMask/>
//       <node id="content" anchor="top" pivot="top" size="600 2000"/>
//     </node>
class ScrollRect : public Component, public DragListener {
public:
    void Bind(Binder& bind) override;

    // 0 is the left or the bottom end and 1 the right or the top; it is beyond them while overstretched.
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void StopMovement();

    // Whether all of a node of the content lies within the view.
    bool Shows(const Node& descendant) const;
    // Moves the content as little as brings all of it into the view, along either axis and whatever the player may
    // do, and stops any glide. Of one longer than the view, its top or its left end.
    void BringIntoView(const Node& descendant);
    // Whether that has been done: all of it is shown, or as much as the content can bring into the view.
    bool IsBroughtIntoView(const Node& descendant) const;

    Ref<Node> content;
    // The axes along which the player may move it.
    bool horizontal = true;
    bool vertical = true;
    // With the normalized position, late in each frame in which the content has moved, whoever moved it.
    Signal<Vec2> valueChanged;

private:
    float DragThreshold() const override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnDisabled() override;
    void AfterUpdate() override;

    using Axis = float Vec2::*;

    Rect Travel() const;
    Vec2 Overshoot(Vec2 position) const;
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    bool Moves(Axis axis) const;
    void Coast(Axis axis, float seconds);
    void MoveTo(Axis axis, float position);
    // Where BringIntoView puts the content.
    Vec2 PlaceShowing(const Node& descendant) const;

    // The rectangle that shows the content, where that is not its own.
    Ref<Node> viewport;

    bool isDragging = false;
    Vec2 dragStart;
    Vec2 positionAtDragStart;
    Vec2 velocity;
    Vec2 lastPosition;
};
