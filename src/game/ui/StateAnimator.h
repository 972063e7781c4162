#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Plays named entrances that a template describes. Each step brings a node from an offset, a scale and transparency
// to where the template has it:
//     <StateAnimator><steps states="victory fail" target="@title" at="0.2" fromScale="0"
//     ease="OutBack"/></StateAnimator>
class StateAnimator : public Component {
public:
    void Bind(Binder& bind) override;

    void Play(const std::string& state);

    float speed = 1;

private:
    struct Step {
        // The names of the states that have it, parted by spaces. In any other its target is hidden.
        std::string states;
        Ref<Node> target;
        float at = 0;
        float seconds = 0.3f;
        Vec2 fromOffset;
        float fromScale = 1;
        Ease ease = Ease::OutQuad;

        FIELDS(states, target, at, seconds, fromOffset, fromScale, ease)
    };

    void Update() override;
    void Add(const Step& step);

    std::vector<Step> steps;
    Tween playing;
};
