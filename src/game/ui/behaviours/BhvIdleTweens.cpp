/*
 * The components build their tweens when they start and leave the tween system to run them, so
 * none needs an update of its own. Those that swing hand LoopBackAndForth a way out and a way
 * home, both with fixed targets. The two hands share PressHand for the press and LiftHand for the
 * return to the starting height, and differ in how they join the two.
 */
#include "game/ui/behaviours/BhvIdleTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/ui/behaviours/TweenLoops.h"

REGISTER_COMPONENT(BhvTweenJelly);
REGISTER_COMPONENT(BhvTweenFlag);
REGISTER_COMPONENT(BhvTweenPingPongFade);
REGISTER_COMPONENT(BhvTweenPingPongMove);
REGISTER_COMPONENT(BhvTweenPingPongScale);
REGISTER_COMPONENT(BhvTweenTree);
REGISTER_COMPONENT(BhvTweenHand);
REGISTER_COMPONENT(BhvSummonHand);

namespace {

struct Wobble {
    float scale;
    float seconds;
};
// Dips to 0.85, swells to 1.15, then dips twice to 0.9 and back. The last step ends at 1, so the
// node rests at scale 1 after 1.82 seconds.
constexpr Wobble kJelly[] = {{0.85f, 0.25f}, {1.15f, 0.25f}, {0.9f, 0.33f}, {1, 0.33f}, {0.9f, 0.33f}, {1, 0.33f}};

constexpr float kTreeScale = 1.03f;
constexpr float kTreeSeconds = 0.3f;

constexpr float kMapTapDepth = 0.18f;
constexpr float kTapSquash = 0.92f;
constexpr float kTapStepSeconds = 0.26f;

// A hand's endless tap up to the moment at which it lifts: down, squash, and the squash undone.
Tween PressHand(Ref<Node> hand, float downY)
{
    // Stops short of the lift, which the callers add: BhvTweenHand alongside, TapForever as a step
    // of its own.
    return Tweens::Sequence(hand)
        .Then(Tweens::ToLocalY(hand, downY, kTapStepSeconds).SetEasing(Ease::Linear))
        .Then(Tweens::ToScaleY(hand, kTapSquash, kTapStepSeconds).SetEasing(Ease::Linear))
        .Then(Tweens::ToScaleY(hand, 1, kTapStepSeconds).SetEasing(Ease::Linear))
        .SetRounds(Tween::kForever);
}

Tween LiftHand(Ref<Node> hand, float upY)
{
    return Tweens::ToLocalY(hand, upY, kTapStepSeconds).SetEasing(Ease::Linear);
}

} // namespace

void BhvTweenJelly::OnStart()
{
    // The tween is a handle, so each Then below extends this same sequence although its result is
    // dropped.
    const Tween wobble = Tweens::Sequence(this);
    for (const Wobble& step : kJelly)
        wobble.Then(Tweens::ToScale(node, step.scale, step.seconds));
}

void BhvTweenFlag::Bind(Binder& bind)
{
    BIND_FIELDS(fromScaleX, fromScaleY, toScaleX, toScaleY, during, isAutoBreath);
}

void BhvTweenFlag::OnStart()
{
    if (isAutoBreath)
        BreathAction();
}

void BhvTweenFlag::BreathAction()
{
    // This can be called again while the loops run; without the kills, old and new tweens would
    // pull at the same axes.
    tweenScalex.Kill();
    tweenScaley.Kill();
    node->SetScale({fromScaleX, fromScaleY});
    // Each axis has a loop of its own, as its end values are its own. With the defaults, an axis
    // takes half a second from 1 to 1.1 and as long back.
    tweenScalex =
        LoopBackAndForth(this, Tweens::ToScaleX(node, toScaleX, during), Tweens::ToScaleX(node, fromScaleX, during));
    tweenScaley =
        LoopBackAndForth(this, Tweens::ToScaleY(node, toScaleY, during), Tweens::ToScaleY(node, fromScaleY, during));
}

void BhvTweenPingPongFade::Bind(Binder& bind)
{
    BIND_FIELDS(alpha, duration);
}

void BhvTweenPingPongFade::OnStart()
{
    // Generic, because a sprite and an image share no type here. The present alpha is read before
    // the fade begins, so the way home ends at the look the template gave it.
    const auto pulse = [this](auto look) {
        LoopBackAndForth(this, Tweens::ToAlpha(look, alpha, duration), Tweens::ToAlpha(look, look->Alpha(), duration));
    };
    // With both on the node, only the sprite fades.
    if (const auto sprite = Get<SpriteRenderer>())
        pulse(sprite);
    else if (const auto image = Get<Image>())
        pulse(image);
}

void BhvTweenPingPongMove::Bind(Binder& bind)
{
    BIND_FIELDS(offsetPos, duration);
}

void BhvTweenPingPongMove::OnStart()
{
    // From its anchor, so that it stays in its corner when the window is resized.
    const Vec2 initPos = node->AnchoredPosition();
    // Both ends are absolute positions worked out once, so repeated rounds cannot drift.
    LoopBackAndForth(this, Tweens::ToAnchoredPosition(node, initPos + offsetPos, duration),
                     Tweens::ToAnchoredPosition(node, initPos, duration));
}

void BhvTweenPingPongScale::Bind(Binder& bind)
{
    BIND_FIELDS(toScale, duration);
}

void BhvTweenPingPongScale::OnStart()
{
    // The way home leads to the scale found at the start, so a template scale other than 1 is
    // kept.
    LoopBackAndForth(this, Tweens::ToScale(node, toScale, duration), Tweens::ToScale(node, node->Scale(), duration));
}

void BhvTweenTree::OnStart()
{
    // The crown must come first among the children; the node itself and its other children keep
    // their size.
    const Ref<Node> crown = node->Child(0);
    LoopBackAndForth(this, Tweens::ToScale(crown, kTreeScale, kTreeSeconds), Tweens::ToScale(crown, 1, kTreeSeconds));
}

void BhvTweenHand::OnStart()
{
    // Must be stored before StartAction, which derives both ends of the tap from it. A later
    // restart in mid-tap then still uses the resting height, not the lowered one.
    initY = node->LocalPosition().y;
    StartAction();
}

void BhvTweenHand::StartAction()
{
    tap.Kill();
    tap = PressHand(node, initY - kUiTapDepth).Alongside(LiftHand(node, initY));
}

void BhvSummonHand::OnStart()
{
    handMoveSeq.Kill();
    handMoveSeq = TapForever(node, kMapTapDepth);
}

Tween TapForever(Ref<Node> hand, float depth)
{
    // Read before the press moves the hand. Called while another tap is running, this would take a
    // lowered height for the top.
    const float upY = hand->LocalPosition().y;
    return PressHand(hand, upY - depth).Then(LiftHand(hand, upY));
}
