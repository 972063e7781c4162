/*
 * Moves reward icons and amount labels with tweens and reports the stages through callbacks; the
 * pieces do not pool themselves, so their owner takes them back in the last callback. A burst icon
 * flies in two legs: FlyToTopBar scatters it, and ContinueFly sends it to the target that the
 * first leg stored. The UI drop and the map drop share the timeline in Drop and differ in hop
 * height and in what carries the alpha.
 */
#include "game/fx/FlyEffectCells.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/GlobalScreens.h"

REGISTER_COMPONENT(FlyEffectCell);
REGISTER_COMPONENT(FlyEffectDropCell);
REGISTER_COMPONENT(FlyEffectLable);

namespace {

constexpr int kScatterReach = 80;
constexpr int kLowestStart = 40;
constexpr int kHighestStart = 100;
constexpr float kScatterSeconds = 0.5f;
constexpr float kSingleAppearSeconds = 0.2f;

constexpr float kUiDropHeight = 120;
constexpr float kMapDropHeight = 1.2f;

constexpr int kLabelFontSize = 15;
constexpr int kLabelIconSize = 30;
constexpr float kLabelIconScale = 0.5f;
constexpr float kLabelFadeSeconds = 0.2f;
constexpr float kLabelRise = 70;
constexpr float kLabelRiseSeconds = 0.7f;
constexpr float kLabelStaySeconds = 1.5f;

// Grows and hops from one point to the other, rests, reports the landing, rests again and fades.
template <class Look>
Tween Drop(Ref<Look> look, Ref<Node> node, Vec2 from, Vec2 to, float height, Action onLanded)
{
    constexpr float kStartScale = 0.3f;
    constexpr float kEndScale = 0.8f;
    constexpr float kGrowSeconds = 0.4f;
    constexpr float kHopSeconds = 0.3f;
    constexpr float kHopSpread = 0.2f;
    constexpr float kRestSeconds = 0.8f;
    constexpr float kLingerSeconds = 1;
    constexpr float kFadeSeconds = 0.5f;

    node->SetActive(true);
    node->SetScale(kStartScale);
    node->SetPosition(from);
    // These two tweens run beside the sequence below, so growing does not hold up the hop. The
    // caller sets the alpha beforehand: the map drop starts at 0 and fades in, the UI drop starts
    // at 1 and shows at once.
    Tweens::ToScale(node, kEndScale, kGrowSeconds);
    Tweens::ToAlpha(look, 1, kGrowSeconds);
    // The hop takes 0.3 to 0.5 s and the rest 0.8 s, so onLanded comes 1.1 to 1.3 s after the
    // start. Lingering for 1 s and fading for 0.5 s put the end at 2.6 to 2.8 s.
    return Tweens::Sequence(node)
        .Then(Tweens::HopTo(node, to, height, 1, kHopSeconds + Random::Between(0.0f, kHopSpread)))
        .ThenWait(kRestSeconds)
        .ThenCall(std::move(onLanded))
        .ThenWait(kLingerSeconds)
        .Then(Tweens::ToAlpha(look, 0, kFadeSeconds));
}

} // namespace

void FlyEffectCell::Bind(Binder& bind)
{
    BIND_REQUIRED(canvasGroup);
}

void FlyEffectCell::SetIcon(int propType, PropIconType iconType)
{
    node->Child(0)->Get<Image>()->SetSprite(Global::GetPropIcon(propType, iconType));
}

void FlyEffectCell::Appear(float seconds)
{
    Tweens::ToScale(node, 1, seconds);
    Tweens::ToAlpha(canvasGroup, 1, seconds);
}

void FlyEffectCell::FlyToTopBar(int propType, CellCallback onScattered, Vec2 from, Vec2 to, float seconds, float delay)
{
    // Kept for ContinueFly, which is given neither target nor flight time and so needs this call
    // first.
    _toPos = to;
    _during = seconds;
    SetIcon(propType, PropIconType::Normal);
    node->MoveToEnd();
    // From (200, 500) the icon starts at y 540 to 600 and settles at x 120 to 280, y 420 to 500.
    const Vec2 scatterPoint = from + Vec2{static_cast<float>(Random::Between(-kScatterReach, kScatterReach)),
                                          static_cast<float>(Random::Between(-kScatterReach, 0))};
    node->SetActive(true);
    // A scale and alpha of 0 hide the active node until the delay is over.
    node->SetScale(0);
    canvasGroup->SetAlpha(0);
    node->SetPosition(from + Vec2{0, static_cast<float>(Random::Between(kLowestStart, kHighestStart))});
    Tweens::Delay(this, delay, [=, this] {
        Appear(kScatterSeconds);
        Tweens::ToPosition(node, scatterPoint, kScatterSeconds).OnDone([=, this] { onScattered(this); });
    });
}

void FlyEffectCell::ContinueFly(float delay, CellCallback onArrived)
{
    Tweens::ToPosition(node, _toPos, _during).SetDelay(delay).OnDone([=, this] { onArrived(this); });
}

// Unlike FlyToTopBar, this leaves activating the node to the caller.
void FlyEffectCell::FlyToTargetPos(int propType, Vec2 from, Vec2 to, float seconds, float delay, Action onArrived)
{
    SetIcon(propType, PropIconType::Normal);
    node->MoveToEnd();
    canvasGroup->SetAlpha(0);
    node->SetPosition(from);
    Tweens::Delay(this, delay, [=, this] {
        Appear(kSingleAppearSeconds);
        // The move waits out the 0.2 s of appearing: with a delay of 0.5 and seconds of 1,
        // onArrived runs after 1.7 s.
        Tweens::ToPosition(node, to, seconds).SetDelay(kSingleAppearSeconds).OnDone(onArrived);
    });
}

void FlyEffectCell::DropProps(int propType, Vec2 from, Vec2 to, float /*seconds*/, Action onLanded, CellCallback onEnd)
{
    SetIcon(propType, PropIconType::More);
    canvasGroup->SetAlpha(1);
    Drop(canvasGroup, node, from, to, kUiDropHeight, std::move(onLanded)).OnDone([=, this] { onEnd(this); });
}

void FlyEffectDropCell::Bind(Binder& bind)
{
    BIND_REQUIRED(sprIcon);
}

void FlyEffectDropCell::SetIcon(int propType)
{
    sprIcon->SetSprite(Global::GetPropIcon(propType, PropIconType::More));
}

void FlyEffectDropCell::DropProps(int propType, Vec2 from, Vec2 to, float /*seconds*/, Action onLanded,
                                  Callback<Ref<FlyEffectDropCell>> onEnd)
{
    SetIcon(propType);
    sprIcon->SetColor(Color::White().WithAlpha(0));
    Drop(sprIcon, node, from, to, kMapDropHeight, std::move(onLanded)).OnDone([=, this] { onEnd(this); });
}

void FlyEffectLable::Bind(Binder& bind)
{
    BIND_REQUIRED(textDesc, imgIcon);
}

void FlyEffectLable::ShowAction(int propType, Vec2 position, const std::string& text, Action onEnd)
{
    SetFrontSize(kLabelFontSize);
    SetIconSize(kLabelIconSize);
    textDesc->SetText(text);
    node->SetPosition(position);
    node->SetActive(true);
    imgIcon->SetSprite(Global::GetPropIcon(propType, PropIconType::Normal));
    imgIcon->SetNativeSize();

    const auto group = Get<CanvasGroup>();
    group->SetAlpha(0);
    // The rise is started from a call instead of being chained, so it runs within the stay: 0.2 s
    // of fading in, 1.5 s of staying with the rise in its first 0.7 s, and 0.2 s of fading out,
    // 1.9 s in all. The height to rise from is read when the call runs.
    Tweens::Sequence(this)
        .Then(Tweens::ToAlpha(group, 1, kLabelFadeSeconds))
        .ThenCall([this] { Tweens::ToY(node, node->Position().y + kLabelRise, kLabelRiseSeconds); })
        .ThenWait(kLabelStaySeconds)
        .Then(Tweens::ToAlpha(group, 0, kLabelFadeSeconds))
        .OnDone(std::move(onEnd));
}

void FlyEffectLable::SetFrontSize(int size)
{
    textDesc->fontSize = static_cast<float>(size);
}

void FlyEffectLable::SetIconSize(int size)
{
    const Ref<Node> box = imgIcon->node->Parent();
    box->SetSizeDelta(Vec2::All(static_cast<float>(size)));
    // The scale grows in step with the size: 30 gives 0.5, 60 gives 1.
    box->SetScale(static_cast<float>(size) * kLabelIconScale / kLabelIconSize);
}
