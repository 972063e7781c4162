/*
 * Sets the label's text and plays one sequence that ends by destroying the node, so an instance
 * serves for a single text.
 */
#include "game/ui/behaviours/BhvFlutteringText.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(BhvFlutteringText);

namespace {

constexpr float kRiseSeconds = 1.2f;
constexpr float kFadeSeconds = 0.2f;

} // namespace

void BhvFlutteringText::Bind(Binder& bind)
{
    BIND_FIELDS(distance);
}

void BhvFlutteringText::ShowAction(const std::string& text)
{
    const auto label = Get<Text>();
    label->SetText(text);
    // The steps follow each other: the label keeps its alpha through the 1.2 seconds of the rise
    // and fades in the 0.2 after it.
    Tweens::Sequence(this)
        .Then(Tweens::ToLocalY(node, node->LocalPosition().y + distance, kRiseSeconds).SetEasing(Ease::Linear))
        .Then(Tweens::ToAlpha(label, 0, kFadeSeconds))
        .OnDone([this] { node->Destroy(); });
}
