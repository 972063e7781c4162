#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "game/ui/PageType.h"

class ButtonPress;
class Image;

// The game's button: it shrinks and flashes under the finger, clicks, reports the tap to analytics, can be greyed out,
// and can repeat while it is held.
//
//     <image sprite="UI/Kit/button" touchTarget="true"><ButtonExpand clickEvent="BankPage.OnClickCollect"/></image>
class ButtonExpand : public Component, public PointerListener {
public:
    void Bind(Binder& bind) override;

    bool IsGray() const { return _isGray; }
    // A grey button is dead, and the image on its node loses its colours.
    void SetIsGray(bool isGray);
    void SetIsCanClick(bool canClick);
    void SetIsCanPress(bool canPress) { _isCanPress = canPress; }
    // Stops the repeating, and swallows the click that ends this touch.
    void CancelPress();

    void SetInitScale();
    void PlayClickSound() const;
    void OnClickLogEvent() const;
    void OnGroundClick() {}

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;
    void OnPressLost(const PointerEvent&) override { EndPress(); }
    void OnFingerOut(const PointerEvent&) override { EndPress(); }

    Signal<> clickEvent;
    // The page that the analytics event names.
    PageType pageType = PageType::None;
    bool isLogEvent = true;
    bool isPlaySound = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisabled() override;

    void EndPress();
    void StopRepeating();
    void FlashTo(float alpha);

    bool isAutoResetPageType = true;
    bool isTab = false;
    float zoomScale = 0.9f;
    // Returns from a press with a bounce.
    bool isToNormalAction = false;
    Ref<Image> spBlinkWhite;
    // Repeats while held.
    bool isCheckPress = false;

    bool _isGray = false;
    bool _isCanClick = true;
    bool _isCanPress = false;
    bool isHeld = false;
    Vec2 _initScale{1, 1};
    Ref<ButtonPress> _btnPress;
    bool _ignoreClickEvent = false;
    Tween _tweenScale;
    Tween _tweenColor;
};
