#pragma once

#include "engine/tween/Tween.h"
#include "game/fx/Effect.h"

class SpriteRenderer;

// Flies to the point that is its parameter, straight or in one jump, and ends there.
class MoveEffect : public Effect {
public:
    void Bind(Binder& bind) override;
    void Play() override;
    void Tick(float dt) override;
    void Remove() override;

protected:
    void OnInit(const std::any& parameter) override;

private:
    Tween MakeFlight() const;

    // Counter-clockwise on a flight to the left, clockwise on one to the right.
    float rotatePerSecond = 0;
    float movePerSecond = 5;
    float jumperPower = 0;
    Ease ease = Ease::Linear;
    float endDelayTime = 0;
    bool lookAtTargetPos = false;

    float spin = 0;
    Vec2 lookAtPos;
    Vec2 targetPos;
    Tween moveTween;
};

// A MoveEffect that neither spins nor turns.
class SpiralMoveEffect : public MoveEffect {
public:
    void Tick(float) override {}
};

// Rises, then arcs to the point that is its parameter while its first child circles about the path.
class SpiralMoveEffect1 : public Effect {
public:
    void Bind(Binder& bind) override;
    void Play() override;
    void Tick(float dt) override;
    void Remove() override;

    void StartMove(Vec2 from, Vec2 to);
    static Vec2 GetBezierPos(Vec2 p0, Vec2 p1, Vec2 p2, float t);

protected:
    void OnInit(const std::any& parameter) override;

private:
    float circleDuration = 2;
    float jumpHeight = 3;
    float circleRadius = 3;
    float moveDuration = 6;

    Ref<Node> child;
    Ref<SpriteRenderer> sprIcon;
    bool isMove = false;
    float circleTimer = 0;
    float moveTimer = 0;
    Vec2 moveFrom;
    Vec2 moveTo;
    Vec2 moveTangent;
    // Where the child was at the last tick.
    Vec2 targetPos;
    Tween moveTween;
    float totalTime = 0;
    float arcDir = 1;
};
