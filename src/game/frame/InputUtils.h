#pragma once

#include "engine/input/Input.h"

// The touches that the map reads.
class InputUtils {
public:
    // A touch that moves less than the root of this, in screen pixels, is a tap.
    static constexpr float ClickTheadholdSqr = 100;

    static const std::vector<Touch>& Touches() { return Input::Touches(); }

    // The left mouse button as a single touch that counts as moving while it is held; empty while it is up.
    static const std::vector<Touch>& GetMouseSimulateTouches();

private:
    static inline Vec2 lastPos;
    static inline bool isMouseDown = false;
    static inline int lastFrame = 0;
    static inline float lastTime = 0;
    static inline std::vector<Touch> m_touches;
    static const class StaticReset reset;
};
