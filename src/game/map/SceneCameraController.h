#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

// The map camera.
// TODO(#6): everything.
class SceneCameraController : public Component {
public:
    static inline float maxSpeed = 0;

    void MoveToPosition(float /*x*/, float /*y*/, float /*time*/, Action onFinish, bool /*blockControl*/)
    {
        onFinish();
    }
    void ScaleToNormal(float /*time*/, Action /*onFinish*/, bool /*blockControl*/) {}
};
