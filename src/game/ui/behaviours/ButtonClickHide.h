#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// Shows some nodes whenever it is enabled, and hides them at a tap: a hint that the player taps away.
class ButtonClickHide : public Component, public PointerListener {
public:
    void Bind(Binder& bind) override;

    void OnTap(const PointerEvent&) override { SetShown(false); }

private:
    void OnEnabled() override { SetShown(true); }
    void SetShown(bool isShown);

    std::vector<Ref<Node>> goList;
};
