#pragma once

#include "engine/scene/Component.h"

// A band over the screen for as long as the game's progress cannot be saved, and a tip once it is saved again.
class SaveNotice : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override;

    Ref<Node> band;
};
