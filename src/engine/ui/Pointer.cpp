/*
 * Turns each frame's touches and wheel notches into calls on the listeners of UI nodes. Dispatch
 * refreshes the layout, finds or creates the Finger of each touch and lets it Follow. From frame
 * to frame the Finger remembers which nodes it has entered, pressed and may drag. Nearest picks
 * the node that a press or a drag belongs to, and Tell calls the listeners there.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>

namespace {

template <class Listener>
Ref<Node> Nearest(Ref<Node> node)
{
    // The node itself is tried first. Without a live listener up to the root the result is null,
    // which Tell accepts.
    while (node && LiveOn<Listener>(*node) == nullptr)
        node = node->Parent();
    return node;
}

// All who listened when it happened are told, even when the first of them hides the node.
template <class Listener, class Parameter, class Value>
void Tell(const Ref<Node>& node, void (Listener::*hook)(Parameter), const Value& value)
{
    if (!node)
        return;
    std::vector<Listener*> listeners;
    for (const auto& component : node->Components()) {
        if (auto* listener = dynamic_cast<Listener*>(component.get()); listener && component->IsLive())
            listeners.push_back(listener);
    }
    for (Listener* listener : listeners)
        Guarded([&] { (listener->*hook)(value); });
}

// One finger, from the frame in which it comes down to the one in which it leaves.
class Finger {
public:
    explicit Finger(const Touch& touch) : event{touch.fingerId, touch.position, {}, touch.position, 0, {}} {}

    int Id() const { return event.fingerId; }
    bool IsOverUi() const { return isOverUi; }
    bool HasLeft() const { return hasLeft; }

    void Follow(const Touch& touch)
    {
        const Hit hit = Hit::At(touch.position);
        isOverUi = hit.isUi;
        // The press position is carried over from the old event, since drags are measured from it.
        event = {touch.fingerId, touch.position, touch.delta, event.pressPosition, Time::SinceStart(), hit.node};

        // Comes before the press, so that a node hears of the finger coming in first.
        Hover(hit.node);
        if (touch.HasBegun())
            Press();
        else if (touch.delta != Vec2{})
            Drag();
        // This empties `pressed`, so that Leave sends neither a second release nor a tap.
        if (touch.phase == FingerPhase::Lost)
            CancelPress();
        if (touch.HasEnded())
            Leave();
    }

private:
    void Hover(const Ref<Node>& over)
    {
        // Walks a copy, because the loop erases from the list itself.
        for (const Ref<Node>& node : std::vector(entered)) {
            if (!node || !over || !over->IsWithin(*node)) {
                std::erase(entered, node);
                Tell(node, &PointerListener::OnFingerOut, event);
            }
        }
        // From the innermost node outwards. A parent stays entered while the finger moves among
        // its children.
        for (Ref<Node> node = over; node; node = node->Parent()) {
            if (std::ranges::find(entered, node) == entered.end()) {
                entered.push_back(node);
                Tell(node, &PointerListener::OnFingerIn, event);
            }
        }
    }

    void Press()
    {
        pressed = Nearest<PointerListener>(event.over);
        dragged = Nearest<DragListener>(event.over);
        Tell(pressed, &PointerListener::OnPress, event);
        Tell(dragged, &DragListener::OnDragPossible, event);
    }

    void Drag()
    {
        if (!isDragging) {
            const DragListener* listener = dragged ? LiveOn<DragListener>(*dragged) : nullptr;
            // Measured from the press, not per frame: with a threshold of 10, a finger that came
            // down at (100, 100) drags once it reaches (106, 108).
            if (listener == nullptr || Distance(event.position, event.pressPosition) < listener->DragThreshold())
                return;
            isDragging = true;
            // A node that is both pressed and dragged keeps its press, and may still get a tap at
            // the end.
            if (pressed != dragged)
                CancelPress();
            Tell(dragged, &DragListener::OnDragBegin, event);
        }
        Tell(dragged, &DragListener::OnDrag, event);
    }

    void CancelPress()
    {
        Tell(pressed, &PointerListener::OnPressLost, event);
        Tell(std::exchange(pressed, nullptr), &PointerListener::OnRelease, event);
    }

    void Leave()
    {
        Tell(pressed, &PointerListener::OnRelease, event);
        if (pressed == Nearest<PointerListener>(event.over))
            Tell(pressed, &PointerListener::OnTap, event);
        if (isDragging)
            Tell(dragged, &DragListener::OnDragEnd, event);
        Hover(nullptr);
        // The entry outlives this frame, so that IsOverUi can still answer for the finger.
        hasLeft = true;
    }

    PointerEvent event;
    bool isOverUi = false;
    std::vector<Ref<Node>> entered;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isDragging = false;
    bool hasLeft = false;
};

std::vector<Finger> fingers;
const StaticReset reset(Lifetime::Run, fingers);

void DispatchWheel(float notches)
{
    const Hit hit = Hit::At(Input::PointerPosition());
    // UI without a drag listener still swallows the wheel: Nearest finds nothing and Tell does
    // nothing.
    if (hit.isUi)
        Tell(Nearest<DragListener>(hit.node), &DragListener::OnWheel, notches);
    else
        Input::PinchByWheel(notches);
}

} // namespace

Ref<Node> Pointers::ReceiverOf(Ref<Node> touched)
{
    return Nearest<PointerListener>(touched);
}

bool Pointers::IsOverUi(int fingerId)
{
    const auto finger = std::ranges::find(fingers, fingerId, &Finger::Id);
    return finger != fingers.end() && finger->IsOverUi();
}

void Pointers::Dispatch()
{
    // Done before the early return, so that fingers also go in a frame without input, and before
    // the search, so that a reused id starts a new Finger with its own press position.
    std::erase_if(fingers, [](const Finger& finger) { return finger.HasLeft(); });
    if (Input::Touches().empty() && Input::WheelNotches() == 0)
        return;

    Layout::RefreshAll();
    for (const Touch& touch : Input::Touches()) {
        if (touch.isWheel)
            continue;
        const auto known = std::ranges::find(fingers, touch.fingerId, &Finger::Id);
        (known != fingers.end() ? *known : fingers.emplace_back(touch)).Follow(touch);
    }
    if (Input::WheelNotches() != 0)
        DispatchWheel(Input::WheelNotches());
}
