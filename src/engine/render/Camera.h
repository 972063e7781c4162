#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

// An upright view of the world, centred on its node and filling the window.
class Camera : public Component {
public:
    void Bind(Binder& bind) override;

    // The active camera that draws last; nothing when there is none.
    static Ref<Camera> Main();
    // The active cameras in the order in which they draw.
    static const std::vector<Camera*>& Active();

    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    // What it sees of the world.
    Rect View() const;
    bool Sees(int layer) const;

    // Half the height of the view, in world units.
    float orthographicSize = 5;
    // A clear one leaves what earlier cameras have drawn.
    Color clearColor = Color::Black();
    // Cameras of greater depth draw later.
    int depth = 0;
    // The node layers that it sees; all of them when empty.
    std::vector<int> layers;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
