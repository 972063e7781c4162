#pragma once

#include "engine/scene/Component.h"

// Turns its node by `speed` degrees a second.
class BhvLoopRotation : public Component {
public:
    void Bind(Binder& bind) override;

    void Play() { isRuning = true; }
    void Stop() { isRuning = false; }

private:
    void OnStart() override { isRuning = isRuning || _isAutoRun; }
    void Update() override;

    bool _isAutoRun = true;
    float speed = 10;
    bool isRuning = false;
};

// Turns its node by `speed` degrees a frame, however long the frame is.
class Rotate : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override { node->Rotate(speed); }

    float speed = 1;
};
