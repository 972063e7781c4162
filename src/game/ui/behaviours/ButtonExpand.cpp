/*
 * Turns pointer events into a button's scale, flash, sound, analytics event and click. A press
 * sets isHeld and starts the shrinking; release, a lost press or the finger leaving all meet in
 * EndPress, which undoes it once. The tap does the clicking, apart from that. With isCheckPress
 * set, a ButtonPress on the same node calls the same clickEvent repeatedly during the hold.
 */
#include "game/ui/behaviours/ButtonExpand.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/services/PlatformManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonPress.h"

REGISTER_COMPONENT(ButtonExpand);

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kBounceScale = 1.08f;
constexpr float kHalfBounceSeconds = 0.08f;

} // namespace

void ButtonExpand::Bind(Binder& bind)
{
    BIND_FIELDS(clickEvent, pageType, isLogEvent, isPlaySound, isAutoResetPageType, isTab, zoomScale, isToNormalAction,
                spBlinkWhite, isCheckPress);
    BIND_HANDLERS(OnGroundClick);
}

void ButtonExpand::OnCreate()
{
    // The scale at creation is the one each press returns to, so a scale given to the node later
    // is lost at the next press.
    _initScale = node->Scale();
    if (!isCheckPress)
        return;
    _isCanPress = true;
    // The clone of a live button has one already.
    _btnPress = Get<ButtonPress>();
    if (!_btnPress)
        _btnPress = node->Add<ButtonPress>();
    // Repeats go straight to clickEvent and so send no analytics event; only the tap does.
    _btnPress->SetPressEvent([self = Ref(this)] { self->clickEvent(); });
    _btnPress->spBlinkWhite = spBlinkWhite;
}

void ButtonExpand::OnStart()
{
    // Replaces a pageType set before the start, unless isAutoResetPageType is off.
    if (isAutoResetPageType && Game::uiMgr)
        pageType = Game::uiMgr->CurShowPageType();
}

void ButtonExpand::OnDisabled()
{
    // Otherwise a button disabled under the finger would keep its pressed scale.
    if (isHeld)
        SetInitScale();
    StopRepeating();
}

void ButtonExpand::OnPress(const PointerEvent&)
{
    if (!_isCanClick)
        return;
    // Ends the effect of an earlier CancelPress, which holds for one touch only.
    _ignoreClickEvent = false;
    isHeld = true;
    _tweenScale.Kill();
    _tweenScale = Tweens::ToScale(node, zoomScale, kPressSeconds);
    if (_btnPress && _isCanPress)
        _btnPress->SetIsPress(true);
    FlashTo(ButtonPress::kFlashAlpha);
}

void ButtonExpand::OnRelease(const PointerEvent&)
{
    if (_isCanClick)
        EndPress();
}

void ButtonExpand::OnTap(const PointerEvent&)
{
    if (!_isCanClick)
        return;
    // Played even when CancelPress has swallowed the click.
    PlayClickSound();
    if (!_ignoreClickEvent) {
        OnClickLogEvent();
        clickEvent();
    }
    StopRepeating();
}

void ButtonExpand::EndPress()
{
    // A finger that only passes over must not disturb whatever else scales the button.
    if (!isHeld)
        return;
    SetInitScale();
    StopRepeating();
}

void ButtonExpand::StopRepeating()
{
    if (_btnPress)
        _btnPress->SetIsPress(false);
}

void ButtonExpand::SetInitScale()
{
    // Cleared on the way in, so a second call for the same touch doesn't start the bounce again.
    // Without the bounce the scale is set outright, held or not.
    const bool wasHeld = std::exchange(isHeld, false);
    if (!isToNormalAction) {
        _tweenScale.Kill();
        node->SetScale(_initScale);
    } else if (wasHeld) {
        _tweenScale.Kill();
        _tweenScale = Tweens::Sequence(this)
                          .Then(Tweens::ToScale(node, kBounceScale, kHalfBounceSeconds))
                          .Then(Tweens::ToScale(node, _initScale, kHalfBounceSeconds));
    }
    FlashTo(0);
}

void ButtonExpand::FlashTo(float alpha)
{
    if (!spBlinkWhite)
        return;
    _tweenColor.Kill();
    _tweenColor = Tweens::ToAlpha(spBlinkWhite, alpha, kPressSeconds);
}

void ButtonExpand::PlayClickSound() const
{
    if (isPlaySound && Game::audioMgr)
        Game::audioMgr->PlaySound(isTab ? SoundDefine::soundClickTab : SoundDefine::soundClick);
}

void ButtonExpand::OnClickLogEvent() const
{
    // The event's name is built from the page and the node's name, so renaming the node changes
    // what is reported.
    if (isLogEvent)
        PlatformManager::LodEventButtonClick(NameOf(pageType) + "_" + node->Name());
}

void ButtonExpand::SetIsGray(bool isGray)
{
    _isGray = isGray;
    // Ending the grey state turns pressing and clicking back on, even if either had been switched
    // off separately before.
    _isCanPress = !isGray;
    SetIsCanClick(!isGray);
    if (const auto image = Get<Image>())
        image->SetMaterial(isGray ? Game::gameMgr->uiGray : Material::Default);
}

void ButtonExpand::SetIsCanClick(bool canClick)
{
    _isCanClick = canClick;
    // It will not hear the finger leave.
    if (!canClick)
        EndPress();
}

void ButtonExpand::CancelPress()
{
    // A button without a ButtonPress ignores this call, and its click still goes through.
    if (!_btnPress)
        return;
    _ignoreClickEvent = true;
    EndPress();
}
