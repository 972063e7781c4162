/*
 * Plays effects that work in place: a chain of scalings, a fade at the end, and a group of
 * animators with staggered starts. Each finishes through OnEffectEnd, and FadeOutEffect overrides
 * that call to put its fade before the base version. BlizzardEffect ticks its animators itself,
 * counts their events and clip ends, and ends with the last clip.
 */
#include "game/fx/StandingEffects.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/fx/FrameAnimator.h"

REGISTER_COMPONENT(ScaleEffect);
REGISTER_COMPONENT(FadeOutEffect);
REGISTER_COMPONENT(BlizzardEffect);

namespace {

constexpr float kBlizzardEarliestStart = 0.1f;
constexpr float kBlizzardLatestStart = 0.5f;

} // namespace

void ScaleEffect::Bind(Binder& bind)
{
    Effect::Bind(bind);
    BIND_FIELDS(isResetToZero, cfg);
}

void ScaleEffect::Play()
{
    // Without the reset the first step starts from the current scale.
    if (isResetToZero)
        node->SetScale(0);
    seqTween.Kill();
    seqTween = Tweens::Sequence(this).OnDone([this] { OnEffectEnd(); });
    for (const ScaleEffectCfg& step : cfg)
        seqTween.Then(Tweens::ToScale(node, step.scale, step.time).SetEasing(step.ease));
}

void ScaleEffect::Remove()
{
    seqTween.Kill();
    Effect::Remove();
}

void FadeOutEffect::Bind(Binder& bind)
{
    Effect::Bind(bind);
    BIND_FIELDS(fadeOutTime);
}

void FadeOutEffect::Play()
{
    fadeTween.Kill();
    sprIcon = node->GetInSubtree<SpriteRenderer>();
    imgIcon = node->GetInSubtree<Image>();
    // An earlier fade may have left the alpha at 0.
    if (sprIcon)
        sprIcon->SetColor(Color::White());
    else if (imgIcon)
        imgIcon->SetColor(Color::White());
    Effect::Play();
}

void FadeOutEffect::OnEffectEnd()
{
    if (!sprIcon && !imgIcon) {
        Effect::OnEffectEnd();
        return;
    }
    fadeTween.Kill();
    fadeTween = sprIcon ? Tweens::ToAlpha(sprIcon, 0, fadeOutTime) : Tweens::ToAlpha(imgIcon, 0, fadeOutTime);
    // Calls the base version by name, since the override would start another fade.
    fadeTween.SetOwner(this).OnDone([this] { Effect::OnEffectEnd(); });
}

void FadeOutEffect::Remove()
{
    fadeTween.Kill();
    Effect::Remove();
}

void BlizzardEffect::Bind(Binder& bind)
{
    Effect::Bind(bind);
    BIND_REQUIRED(animaList);
}

void BlizzardEffect::Play()
{
    totalCount = 0;
    eventCount = 0;
    Log::Debug("BlizzardEffect Play");
    Game::audioMgr->PlaySound(SoundDefine::soundSkill_heroMagicIce);
    for (const Ref<FrameAnimator>& animator : animaList) {
        // OnClipEnd hid the node at the end of the previous show. The old sprite is cleared as
        // well, so that nothing shows until the random delay is over.
        animator->node->SetActive(true);
        animator->ResetNoneSprite();
        animator->onAnimationEvent = [this](FrameAnimationEvent) { OnFrameEvent(); };
        animator->PlayWithDelay(Random::Between(kBlizzardEarliestStart, kBlizzardLatestStart),
                                animator->DefaultAnimationName(), [this, animator] { OnClipEnd(animator); });
    }
}

void BlizzardEffect::Tick(float dt)
{
    for (const Ref<FrameAnimator>& animator : animaList)
        animator->Tick(dt);
}

void BlizzardEffect::OnFrameEvent()
{
    // Calls out once, when the count equals the list size, which presumes one event per clip: with
    // 4 animators it is the fourth event.
    if (++eventCount == animaList.size())
        onEventCall();
}

void BlizzardEffect::OnClipEnd(Ref<FrameAnimator> animator)
{
    animator->node->SetActive(false);
    if (++totalCount == animaList.size())
        OnEffectEnd();
}
