/*
 * Moves an effect's node to the point passed as its parameter and reports the end through
 * OnEffectEnd. OnInit reads the target and the start, Play starts a tween, Tick adds the turning
 * that the tween does not cover, and Remove kills the tween. MoveEffect leaves the whole path to
 * its tween. SpiralMoveEffect1 uses one for the rise only; its completion calls StartMove, and
 * from then on Tick draws the curve.
 */
#include "game/fx/FlyingEffects.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/rules/GlobalGeometry.h"

#include <cmath>

REGISTER_COMPONENT(MoveEffect);
REGISTER_COMPONENT(SpiralMoveEffect);
REGISTER_COMPONENT(SpiralMoveEffect1);

namespace {

constexpr float kUpright = 90;
// A jump any shorter would not read as one.
constexpr float kShortestJumpSeconds = 0.4f;
constexpr float kShortestJumpHeight = 1;

constexpr float kRiseHeight = 1;
constexpr float kRiseSeconds = 0.3f;
// A spiral comes out from behind the units.
constexpr float kBehindSeconds = 0.2f;
constexpr int kBehindOrder = 9;
constexpr int kInFrontOrder = 11;

// Points the node along the step that it has made from `last`, and notes where it is now.
void FaceAlongStep(Node& node, Vec2& last)
{
    const Vec2 position = node.Position();
    const float moveDir = last.x > position.x ? 1 : -1;
    // `last` must hold the starting position before the first tick; OnInit and StartMove see to
    // that.
    node.SetLocalRotation(Global::VectorAngle(position, last, moveDir));
    last = position;
}

} // namespace

void MoveEffect::Bind(Binder& bind)
{
    Effect::Bind(bind);
    BIND_FIELDS(rotatePerSecond, movePerSecond, jumperPower, ease, endDelayTime, lookAtTargetPos);
}

void MoveEffect::OnInit(const std::any& parameter)
{
    targetPos = Unbox<Vec2>(parameter);
    lookAtPos = node->Position();
    // Equal x counts as a flight to the right. A rate of 0 keeps spin at 0, so Tick skips the
    // spinning.
    spin = lookAtPos.x > targetPos.x ? rotatePerSecond : -rotatePerSecond;
    if (lookAtTargetPos)
        node->SetRotation(kUpright);
}

void MoveEffect::Play()
{
    moveTween.Kill();
    moveTween = Tweens::Sequence(this).Then(MakeFlight().SetEasing(ease)).ThenWait(endDelayTime).OnDone([this] {
        OnEffectEnd();
    });
}

Tween MoveEffect::MakeFlight() const
{
    // Duration follows distance: 10 units at 5 per second take 2 s. With a jump, 1 unit would take
    // 0.2 s, so it gets the fixed hop of 0.4 s instead and flies slower than movePerSecond.
    const float seconds = Distance(node->Position(), targetPos) / movePerSecond;
    if (jumperPower <= 0)
        return Tweens::ToPosition(node, targetPos, seconds);
    if (seconds < kShortestJumpSeconds)
        return Tweens::HopTo(node, targetPos, kShortestJumpHeight, 1, kShortestJumpSeconds);
    return Tweens::HopTo(node, targetPos, jumperPower, 1, seconds);
}

void MoveEffect::Tick(float dt)
{
    if (spin != 0)
        node->Rotate(spin * dt);
    if (lookAtTargetPos)
        FaceAlongStep(*node, lookAtPos);
}

void MoveEffect::Remove()
{
    moveTween.Kill();
    Effect::Remove();
}

void SpiralMoveEffect1::Bind(Binder& bind)
{
    Effect::Bind(bind);
    BIND_FIELDS(circleDuration, jumpHeight, circleRadius, moveDuration);
}

void SpiralMoveEffect1::OnInit(const std::any& parameter)
{
    moveTo = Unbox<Vec2>(parameter);
    targetPos = node->Position();
    child = node->Child(0);
    sprIcon = child->Get<SpriteRenderer>();
    arcDir = targetPos.x > moveTo.x ? -1 : 1;
}

void SpiralMoveEffect1::Play()
{
    child->SetLocalRotation(kUpright);
    totalTime = 0;
    moveTween.Kill();
    moveTween =
        Tweens::ToY(node, node->Position().y + kRiseHeight, kRiseSeconds).SetEasing(Ease::Linear).OnDone([this] {
            StartMove(node->Position(), moveTo);
        });
}

void SpiralMoveEffect1::StartMove(Vec2 from, Vec2 to)
{
    moveFrom = from;
    moveTo = to;
    // The control point of the curve, not a point on it: with jumpHeight 3 the path passes 1.5
    // above the midpoint at t = 0.5.
    moveTangent = (from + to) * 0.5f + Vec2{0, jumpHeight};
    child->SetLocalPosition({});
    node->SetPosition(from);
    moveTimer = 0;
    circleTimer = 0;
    isMove = true;
    // Read after both positions are set, or the first step would be measured from the wrong place.
    targetPos = child->Position();
}

void SpiralMoveEffect1::Tick(float dt)
{
    totalTime += dt;
    sprIcon->SetSortingOrder(totalTime > kBehindSeconds ? kInFrontOrder : kBehindOrder);
    if (!isMove)
        return;

    circleTimer += 2 * Math::kPi * dt / circleDuration;
    moveTimer += Math::ClampUnit(dt / moveDuration);
    // The circle starts at the node itself, since cos 0 cancels the radius, and hangs below it:
    // with radius 3 the half turn is at y = -6.
    child->SetLocalPosition(
        {std::sin(circleTimer) * circleRadius * arcDir, std::cos(circleTimer) * circleRadius - circleRadius});
    node->SetPosition(GetBezierPos(moveFrom, moveTangent, moveTo, moveTimer));
    if (moveTimer >= 1) {
        isMove = false;
        OnEffectEnd();
    }
    FaceAlongStep(*child, targetPos);
}

void SpiralMoveEffect1::Remove()
{
    // Or the next show would go on along this curve while it rises.
    moveTween.Kill();
    isMove = false;
    Effect::Remove();
}

Vec2 SpiralMoveEffect1::GetBezierPos(Vec2 p0, Vec2 p1, Vec2 p2, float t)
{
    return p0 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + p2 * (t * t);
}
