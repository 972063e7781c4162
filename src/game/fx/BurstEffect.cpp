#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace {

// A flash in the UI: whenever its node is shown, it swells from a point and fades.
class BurstEffect : public Component {
    static constexpr float kStartScale = 0.2f;
    static constexpr float kSeconds = 1.2f;

    void OnEnabled() override
    {
        const Ref<CanvasGroup> group = Get<CanvasGroup>();
        node->SetScale(kStartScale);
        group->SetAlpha(1);
        burst = Tweens::Sequence(this)
                    .Then(Tweens::ToScale(node, 1, kSeconds).SetEasing(Ease::OutCubic))
                    .Alongside(Tweens::ToAlpha(group, 0, kSeconds).SetEasing(Ease::InCubic));
    }

    void OnDisabled() override { burst.Kill(); }

    Tween burst;
};

} // namespace

REGISTER_COMPONENT(BurstEffect);
