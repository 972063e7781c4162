#pragma once

#include "engine/core/Fields.h"
#include "engine/tween/Tween.h"
#include "game/fx/Effect.h"

class Image;
class SpriteRenderer;

struct ScaleEffectCfg {
    float scale = 0;
    float time = 0;
    Ease ease = Ease::Unset;

    FIELDS(scale, time, ease)
};

// Runs through a chain of scales, and ends with the last.
class ScaleEffect : public Effect {
public:
    void Bind(Binder& bind) override;
    void Play() override;
    void Remove() override;

private:
    bool isResetToZero = true;
    std::vector<ScaleEffectCfg> cfg;
    Tween seqTween;
};

// Fades its sprite or image out before it ends.
class FadeOutEffect : public Effect {
public:
    void Bind(Binder& bind) override;
    void Play() override;
    void OnEffectEnd() override;
    void Remove() override;

private:
    float fadeOutTime = 0.5f;
    Ref<SpriteRenderer> sprIcon;
    Ref<Image> imgIcon;
    Tween fadeTween;
};

// Several clips that start at random moments. It has its event when all have had theirs, and ends with the last.
class BlizzardEffect : public Effect {
public:
    void Bind(Binder& bind) override;
    void Play() override;
    void Tick(float dt) override;

private:
    void OnFrameEvent();
    void OnClipEnd(Ref<FrameAnimator> animator);

    std::vector<Ref<FrameAnimator>> animaList;
    std::size_t eventCount = 0;
    std::size_t totalCount = 0;
};
