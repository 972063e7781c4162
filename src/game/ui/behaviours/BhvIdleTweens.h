#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Small movements that a template puts on a node, and that start by themselves.

// One wobble of the scale.
class BhvTweenJelly : public Component {
    void OnStart() override;
};

// Swells and shrinks, each axis between its own values.
class BhvTweenFlag : public Component {
public:
    void Bind(Binder& bind) override;

    void BreathAction();

private:
    void OnStart() override;

    float fromScaleX = 1;
    float fromScaleY = 1;
    float toScaleX = 1.1f;
    float toScaleY = 1.1f;
    float during = 0.5f;
    bool isAutoBreath = true;
    Tween tweenScalex;
    Tween tweenScaley;
};

// Fades its sprite or image to `alpha` and back.
class BhvTweenPingPongFade : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;

    float alpha = 0;
    float duration = 1;
};

// Moves by `offsetPos` and back.
class BhvTweenPingPongMove : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;

    Vec2 offsetPos;
    float duration = 1;
};

// Scales to `toScale` and back.
class BhvTweenPingPongScale : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;

    Vec2 toScale;
    float duration = 1;
};

// Its first child, a tree's crown, breathes.
class BhvTweenTree : public Component {
    void OnStart() override;
};

// A tapping hand in the UI.
class BhvTweenHand : public Component {
public:
    void StartAction();

private:
    void OnStart() override;

    float initY = 0;
    Tween tap;
};

// A tapping hand on the map.
class BhvSummonHand : public Component {
    void OnStart() override;

    Tween handMoveSeq;
};

constexpr float kUiTapDepth = 18;

// The endless tapping of a pointing hand, from where it stands.
Tween TapForever(Ref<Node> hand, float depth = kUiTapDepth);
