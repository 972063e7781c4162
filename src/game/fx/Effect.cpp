/*
 * Runs one pooled effect from Init to Remove. Init stores the callbacks and the duration and may
 * call Play, which starts the clip; Tick then drives both the clip and the countdown. The end of
 * either leads to OnEffectEnd, which reports it and may hand the effect back to EffectManager.
 */
#include "game/fx/Effect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/fx/EffectManager.h"
#include "game/fx/FrameAnimator.h"

REGISTER_COMPONENT(Effect);

void Effect::Bind(Binder& bind)
{
    BIND_FIELDS(autoRemove, autoPlay);
}

void Effect::Init(Ref<Node> parent, Vec2 position, float seconds, Action onEnd, const std::any& parameter)
{
    // Keeping the world scale would ruin it for good under a unit that is just growing from nothing.
    if (node->Parent() != parent)
        node->SetParentKeepingLocal(parent);
    onEventCall = nullptr;
    onEffectEndEvent = std::move(onEnd);
    node->SetPosition(position);
    duration = seconds;
    OnInit(parameter);
    if (autoPlay)
        Play();
}

void Effect::Play()
{
    effectAnimator = node->GetInSubtree<FrameAnimator>();
    if (!effectAnimator)
        return;
    effectAnimator->ResetNoneSprite();
    // The lambda looks up onEventCall when the event fires, so a callback set after Init is still
    // reached.
    effectAnimator->onAnimationEvent = [this](FrameAnimationEvent) { onEventCall(); };
    Action onClipEnd;
    if (duration == 0)
        onClipEnd = [this] { OnEffectEnd(); };
    effectAnimator->Play(effectAnimator->DefaultAnimationName(), onClipEnd);
}

void Effect::Tick(float dt)
{
    if (effectAnimator)
        effectAnimator->Tick(dt);
    if (duration <= 0)
        return;
    duration -= dt;
    // With 0.03 s left and steps of 0.02, the second step gives -0.01, which is set to 0 and ends
    // the effect; later steps stop at the check above.
    if (duration <= 0) {
        duration = 0;
        OnEffectEnd();
    }
}

void Effect::OnEffectEnd()
{
    onEffectEndEvent();
    if (autoRemove)
        Remove();
}

void Effect::Remove()
{
    onEventCall = nullptr;
    onEffectEndEvent = nullptr;
    EffectManager::Recycle(this);
}

void Effect::SetFlipX(bool isFlipped)
{
    if (const auto sprite = Get<SpriteRenderer>())
        sprite->SetFlipX(isFlipped);
}
