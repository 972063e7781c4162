/*
 * Keeps the zone invisible at scale 0 until it is shown, then plays one sequence of growing,
 * holding and blinking. The sprite's own colour and scale are recorded once, before the first
 * change to either, and each show works from them.
 */
#include "game/ui/behaviours/BhvTweenValidClickZone.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(BhvTweenValidClickZone);

namespace {

constexpr float kStartScale = 0.3f;
constexpr float kGrowSeconds = 0.6f;
constexpr float kHoldSeconds = 0.5f;
// Five steps of 0.4 s make 2 s, so a whole show lasts 0.6 + 0.5 + 2 = 3.1 s. The closing 0 leaves
// the sprite transparent.
constexpr float kBlinkAlphas[] = {0.5f, 1, 0.5f, 1, 0};
constexpr float kBlinkSeconds = 0.4f;

} // namespace

void BhvTweenValidClickZone::RememberLookAndHide()
{
    // ShowAction may have come first, in the frame in which the zone was activated.
    if (spr)
        return;
    spr = Get<SpriteRenderer>();
    initColor = spr->GetColor();
    initScale = node->Scale();
    node->SetScale(0);
}

void BhvTweenValidClickZone::ShowAction()
{
    RememberLookAndHide();
    tween.Kill();
    // An earlier show has left the alpha at 0, or partway if it was cut short.
    spr->SetColor(initColor);
    node->SetScale(kStartScale);
    tween = Tweens::Sequence(this).Then(Tweens::ToScale(node, initScale, kGrowSeconds)).ThenWait(kHoldSeconds);
    for (const float alpha : kBlinkAlphas)
        tween.Then(Tweens::ToAlpha(spr, alpha, kBlinkSeconds).SetEasing(Ease::Linear));
}
