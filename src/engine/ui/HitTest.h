#pragma once

#include "engine/scene/Component.h"

// What a finger meets at a point of the screen.
struct Hit {
    // The foremost piece of UI: a graphic that is a touch target, or the rectangle of a node that has a pointer or
    // drag listener and no graphic. Else the first collider under a camera with a TouchPicker.
    static Hit At(Vec2 screenPoint);

    Ref<Node> node;
    bool isUi = false;
};

// On a camera's node, it lets the colliders that the camera sees get pointer events. Sensors do not.
class TouchPicker : public Component {};

// The node's first active and enabled component that is a T, which may be a mix-in; null when there is none.
template <class T>
T* LiveOn(const Node& node)
{
    for (const auto& component : node.Components()) {
        if (T* found = dynamic_cast<T*>(component.get()); found != nullptr && component->IsLive())
            return found;
    }
    return nullptr;
}
