/*
 * ScrollTo tweens the number towards its target, and each step passes through SetInfo, which
 * stores the value, writes the text and tells the callback. After a short rest, ScrollToFinish
 * ends the icon's pulse and restores both scales.
 */
#include "game/ui/behaviours/BhvScrollNumber.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/frame/Utils.h"

REGISTER_COMPONENT(BhvScrollNumber);

namespace {

constexpr float kRestAfterRollSeconds = 0.2f;
constexpr float kPulseScale = 1.2f;
constexpr float kHalfPulseSeconds = 0.1f;
constexpr int kPulseCount = 6;

} // namespace

void BhvScrollNumber::Bind(Binder& bind)
{
    BIND_REQUIRED(_textNumber);
    BIND_FIELDS(_tranIcon, _strSuffix, _strPrifex);
}

void BhvScrollNumber::ScrollTo(std::int64_t toValue, float duration, bool isFormat)
{
    StopTween(_tweenTo);
    // Without a roll the value is set directly, and a pulse that is running plays on, as
    // ScrollToFinish is not called.
    if (duration <= 0) {
        SetInfo(toValue, isFormat);
        return;
    }
    // The roll starts at the stored number, which SetInfo keeps current, so a roll that replaces
    // another continues from where that one stood.
    const auto shown = [this] { return _curNumber; };
    const auto show = [this, isFormat](std::int64_t value) { SetInfo(value, isFormat); };
    _tweenTo = Tweens::Sequence(this)
                   .Then(Tweens::Value(this, shown, show, toValue, duration).SetEasing(Ease::InCubic))
                   .ThenWait(kRestAfterRollSeconds)
                   .OnDone([this] { ScrollToFinish(); });
}

void BhvScrollNumber::SetInfo(std::int64_t value, bool isFormat)
{
    _curNumber = value;
    SetText(_strPrifex + (isFormat ? Utils::FormatUnit(value) : ToText(value)) + _strSuffix);
    valueChangedCall(value);
}

void BhvScrollNumber::SetText(const std::string& text)
{
    // Changes the label only: the stored number stays, and the next roll starts from it.
    _textNumber->SetText(text);
}

void BhvScrollNumber::ScrollToFinish()
{
    // A pulse killed midway leaves the icon somewhere between 1 and 1.2, hence the reset below.
    StopTween(_tweenIcon);
    if (_tranIcon)
        _tranIcon->SetScale(1);
    _textNumber->node->SetScale(1);
}

void BhvScrollNumber::ShakeIcon()
{
    StopTween(_tweenIcon);
    _tweenIcon = ScaleMaxToMinLoop(_tranIcon);
}

Tween BhvScrollNumber::ScaleMaxToMinLoop(Ref<Node> target)
{
    // The icon is optional; without one the caller gets an empty tween.
    if (!target)
        return {};
    // A round takes 0.2 seconds, so the six rounds last 1.2 and end at scale 1.
    return Tweens::Sequence(target)
        .Then(Tweens::ToScale(target, kPulseScale, kHalfPulseSeconds))
        .Then(Tweens::ToScale(target, 1, kHalfPulseSeconds))
        .SetRounds(kPulseCount);
}
