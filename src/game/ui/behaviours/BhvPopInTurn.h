#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// A page's opening animation: its pieces pop up one after another.
class BhvPopInTurn : public Component {
public:
    void Bind(Binder& bind) override;

    // Does nothing unless that is the name of this animation.
    void Play(const std::string& name);

    float speed = 1;

private:
    void Update() override;

    std::string state;
    std::vector<Ref<Node>> pieces;
    float interval = 0.15f;
    float popSeconds = 0.35f;

    Tween timeline;
};
