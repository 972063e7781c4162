/*
 * Fills one row of a level-up summary: UpdateItem unpacks the boxed figures and either shows them
 * at once or plays the row in. The animated path is a chain in which the end of one step starts
 * the next, from SlideIn through Bump to ShowGain. Rows do not know of one another; the row index
 * alone staggers them.
 */
#include "game/army/pages/SoldiersUpdradeInfoItem.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ResMgr.h"
#include "game/ui/behaviours/BhvScrollNumber.h"

REGISTER_COMPONENT(SoldiersUpdradeInfoItem);

namespace {

constexpr float kSecondsBetweenRows = 0.6f;
constexpr float kIconFadeSeconds = 0.2f;
constexpr float kTextFadeSeconds = 0.4f;
constexpr float kSlideDistance = 200;
constexpr float kSlideSeconds = 0.3f;
constexpr float kTextNudge = 35;
constexpr float kTextNudgeSeconds = 0.16f;
constexpr float kIconNudge = 20;
constexpr float kIconNudgeSeconds = 0.08f;
constexpr float kRollSeconds = 1;

struct JellyStep {
    float scale;
    float seconds;
};
// The last scale has to be 1, or the row would stay shrunk. The legs take 1.82 seconds together,
// so the number starts to roll while the row still wobbles.
constexpr JellyStep kJelly[] = {{0.85f, 0.25f}, {1.15f, 0.25f}, {0.9f, 0.33f}, {1, 0.33f}, {0.9f, 0.33f}, {1, 0.33f}};

Tween Slide(Ref<Node> node, float x, float seconds)
{
    return Tweens::ToLocalX(node, x, seconds).SetEasing(Ease::Linear);
}

} // namespace

void SoldiersUpdradeInfoItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgIcon, textType, bhvScrollNumberValue, textAddValue, tranInfo);
}

void SoldiersUpdradeInfoItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    gain = Unbox<SoldiersUpgradeInfoData>(data);
    imgIcon->SetSprite(ResMgr::GetCommonIcon(gain.strIcon));
    textType->SetText(gain.strName);
    isShowAnima ? SlideIn() : ShowGain(0);
}

void SoldiersUpdradeInfoItem::SlideIn()
{
    const Ref<CanvasGroup> texts = tranInfo->Get<CanvasGroup>();
    texts->SetAlpha(0);
    imgIcon->SetColor(Color::White().WithAlpha(0));
    bhvScrollNumberValue->SetText("");
    textAddValue->SetText("");
    // Where the row stands now counts as its resting place, so it must be laid out before this
    // runs.
    const Vec2 rest = node->LocalPosition();
    node->SetLocalPosition(rest + Vec2{kSlideDistance, 0});

    // Row 0 starts at once, row 2 after 2 * 0.6 = 1.2 seconds.
    const float delay = static_cast<float>(Index()) * kSecondsBetweenRows;
    Tweens::ToColor(imgIcon, Color::White(), kIconFadeSeconds).SetDelay(delay);
    Tweens::ToAlpha(texts, 1, kTextFadeSeconds).SetDelay(delay);
    Slide(node, rest.x, kSlideSeconds).SetDelay(delay).OnDone([this] { Bump(); });
}

void SoldiersUpdradeInfoItem::Bump()
{
    const Ref<Node> icon = imgIcon->node;
    JellyEffect(icon);
    JellyEffect(tranInfo);
    const float iconX = icon->LocalPosition().x;
    const float textX = tranInfo->LocalPosition().x;
    // The icon is out and back after 0.16 seconds, just as the text reaches its far point. The
    // text is back at 0.32, and then the number rolls.
    Tweens::Sequence(this)
        .Then(Slide(tranInfo, textX - kTextNudge, kTextNudgeSeconds))
        .Alongside(Slide(icon, iconX - kIconNudge, kIconNudgeSeconds))
        .At(kIconNudgeSeconds, Slide(icon, iconX, kIconNudgeSeconds))
        .Then(Slide(tranInfo, textX, kTextNudgeSeconds))
        .OnDone([this] { ShowGain(kRollSeconds); });
}

void SoldiersUpdradeInfoItem::JellyEffect(Ref<Node> target)
{
    const Tween wobble = Tweens::Sequence(target);
    for (const JellyStep& step : kJelly)
        wobble.Then(Tweens::ToScale(target, step.scale, step.seconds));
}

void SoldiersUpdradeInfoItem::ShowGain(float rollSeconds)
{
    // The cast cuts fractions off, so 12.7 is shown as 12.
    bhvScrollNumberValue->SetInfo(static_cast<int>(gain.fromValue), false);
    bhvScrollNumberValue->ScrollTo(static_cast<int>(gain.toValue), rollSeconds, false);
    textAddValue->SetText(" + " + ToText(gain.addValue));
}
