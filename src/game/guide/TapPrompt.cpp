/*
 * Shows one shared line of text after a delay, fades it in and lets it pulse until it is
 * withdrawn. The static calls act on the latest created instance and do nothing, or report false,
 * when there is none.
 */
#include "game/guide/TapPrompt.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTools.h"

REGISTER_COMPONENT(TapPrompt);

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kPulseSeconds = 0.9f;
constexpr float kDimmest = 0.55f;

} // namespace

void TapPrompt::Bind(Binder& bind)
{
    BIND_REQUIRED(prompt);
}

void TapPrompt::OnCreate()
{
    prompt->node->SetActive(false);
    instance = this;
}

void TapPrompt::OnDestroyed()
{
    // A newer prompt may have registered itself already, and must not be cleared by the old one.
    if (instance == this)
        instance = nullptr;
}

void TapPrompt::Update()
{
    // Its breath ends after a while, and the line may still stand then.
    if ((showSeq.IsActive() || prompt->node->IsActiveItself()) && !GuideMgr::IsOnGuide())
        Withdraw();
}

void TapPrompt::Await()
{
    if (!instance)
        return;
    // A second call restarts the delay instead of running two sequences on one text.
    Withdraw();
    const Ref<Text> text = instance->prompt;
    instance->showSeq = GuideTools::Sequence(instance).CallAt(kDelaySeconds, [text] {
        text->SetAlpha(0);
        text->node->SetActive(true);
    });
    instance->showSeq.Then(Tweens::ToAlpha(text, 1, kFadeSeconds));
    // A slow breath, long enough for anyone to read the line to its end.
    for (int i = 0; i < 40; ++i)
        instance->showSeq.Then(Tweens::ToAlpha(text, kDimmest, kPulseSeconds))
            .Then(Tweens::ToAlpha(text, 1, kPulseSeconds));
}

void TapPrompt::Withdraw()
{
    if (!instance)
        return;
    instance->showSeq.Kill();
    instance->prompt->node->SetActive(false);
}

bool TapPrompt::IsShown()
{
    return instance && instance->prompt->node->IsActiveInTree();
}
