/*
 * Waits out a hold time, then calls the press event at intervals that shrink as the hold goes on.
 * SetIsPress resets the timers and starts or stops the throb; Update does the counting, and only
 * during a press.
 */
#include "game/ui/behaviours/ButtonPress.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"

REGISTER_COMPONENT(ButtonPress);

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kThrobScale = 0.98f;
constexpr float kHalfThrobSeconds = 0.08f;

} // namespace

void ButtonPress::SetIsPress(bool isPress)
{
    _isPress = isPress;
    _totalTime = 0;
    _during = 0;
    // Must be set before the effect starts, because the effect takes its own delay from it.
    _delay = kHoldSeconds;
    SetShowPressEffect(isPress);
    // A killed throb can leave the node anywhere between 0.98 and 1.
    if (!isPress)
        node->SetScale(1);
}

void ButtonPress::Update()
{
    if (!_isPress)
        return;
    _delay -= Time::Delta();
    if (_delay > 0)
        return;
    _totalTime += Time::Delta();
    _during += Time::Delta();
    // Half a second into the repeating, the interval is halfway from 0.2 to 0.05, that is 0.125 s.
    // There is at most one repeat a frame, and time beyond the interval is dropped.
    if (_totalTime >= Math::Lerp(_MaxValue, _MinValue, _during / _toMinDuring)) {
        _totalTime = 0;
        _pressEvent();
    }
}

void ButtonPress::SetShowPressEffect(bool isShown)
{
    _pressEffect.Kill();
    _colorEffect.Kill();
    if (!isShown)
        return;

    const auto loop = [this](Tween there, Tween back) {
        return Tweens::Sequence(this).Then(there).Then(back).SetDelay(_delay).SetRounds(Tween::kForever);
    };
    _pressEffect =
        loop(Tweens::ToScale(node, kThrobScale, kHalfThrobSeconds), Tweens::ToScale(node, 1, kHalfThrobSeconds));
    // The sound belongs to the throb's sequence, not to _pressEvent, so its pace does not quicken
    // with the repeats.
    _pressEffect.ThenCall([] {
        if (Game::audioMgr)
            Game::audioMgr->PlaySound(SoundDefine::soundClick);
    });
    if (spBlinkWhite) {
        _colorEffect = loop(Tweens::ToAlpha(spBlinkWhite, kFlashAlpha, kHalfThrobSeconds),
                            Tweens::ToAlpha(spBlinkWhite, 0, kHalfThrobSeconds));
    }
}
