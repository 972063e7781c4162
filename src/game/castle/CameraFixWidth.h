#pragma once

#include "engine/scene/Component.h"

namespace castle {

// Makes the main camera see the same width of the world in a window of any shape.
class CameraFixWidth : public Component {
public:
    void Bind(Binder& bind) override;

private:
    // In every frame, since the window may be resized.
    void Update() override;

    float FIX_WIDTH = 750;
};

} // namespace castle
