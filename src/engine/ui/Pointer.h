#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Node;

// A finger on a control. Positions are canvas pixels from the window's lower left corner.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    // The movement of this frame.
    Vec2 delta;
    Vec2 pressPosition;
    // Time::SinceStart of the event.
    float time = 0;
    // What is foremost under the finger now.
    Ref<Node> over;
};

// Mixed into a component that reacts to fingers:
//
//     class Castle : public Component, public PointerListener {
//         void OnTap(const PointerEvent& event) override;
//
// The press goes to all listeners of the nearest node that has an enabled one, from the node that the finger meets
// (see HitTest.h) upwards. A tap is finger in, press, release, tap, finger out.
class PointerListener {
public:
    virtual void OnPress(const PointerEvent&) {}
    // To the pressed node, wherever the finger is by now.
    virtual void OnRelease(const PointerEvent&) {}
    // The finger was lifted while on the pressed node.
    virtual void OnTap(const PointerEvent&) {}
    // A list took the finger for a drag, or the system took it away. The release follows, and no tap.
    virtual void OnPressLost(const PointerEvent&) {}
    // A finger that is down comes onto the node or its children, or goes off them. A hovering mouse does not count.
    virtual void OnFingerIn(const PointerEvent&) {}
    virtual void OnFingerOut(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

// The same for drags, which go to the nearest node that has a listener of this kind.
class DragListener {
public:
    // How far a finger moves before it drags.
    virtual float DragThreshold() const { return 10; }

    // A finger has come down, and may drag later.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    // In each frame in which the finger moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

namespace Pointers {

// Who would get a press on that node; nothing when nobody listens.
Ref<Node> ReceiverOf(Ref<Node> touched);

// Whether any UI was under that finger when this frame began. World-space canvases count; colliders do not.
bool IsOverUi(int fingerId);

// For the frame loop, after Input::BeginFrame: turns this frame's input into events.
void Dispatch();

} // namespace Pointers
