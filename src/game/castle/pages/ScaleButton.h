#pragma once

#include "engine/ui/Controls.h"

namespace castle {

// The castle mode's button: it clicks and shrinks under the finger.
class ScaleButton : public UIButton {
    void OnCreate() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void ScaleTo(Vec2 scale);

    Vec2 restScale{1, 1};
};

} // namespace castle
