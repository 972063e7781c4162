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
    const auto label = GetComponent<Text>();
    label->SetText(text);
    Tweens::Sequence(this)
        .Append(Tweens::LocalMoveY(node, node->LocalPosition().y + distance, kRiseSeconds).SetEase(Ease::Linear))
        .Append(Tweens::Fade(label, 0, kFadeSeconds))
        .OnComplete([this] { node->Destroy(); });
}
