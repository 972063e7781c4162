#pragma once

#include "engine/scene/Component.h"

// The tiled waves over the sea, its parent: they cover it whatever its size, and drift and bob.
class SeaWaves : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override;

    // In world units and seconds.
    float drift = 0;
    float bob = 0;
    float tile = 1;
};
