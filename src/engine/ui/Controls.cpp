/*
 * Turns pointer events into the state, looks and signals of buttons, toggles and sliders. The
 * setters update value and looks without a signal; the pointer handlers call them and then raise
 * it. OnCreate runs the same setters, so that the looks match the bound values from the start.
 */
#include "engine/ui/Controls.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSpace.h"

REGISTER_COMPONENT(UIButton);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);

namespace {

constexpr Color kPressedTint{0.78f, 0.78f, 0.78f};

} // namespace

void Control::Bind(Binder& bind)
{
    BIND_FIELDS(interactable);
}

void UIButton::Bind(Binder& bind)
{
    Control::Bind(bind);
    BIND_FIELDS(click, tintsOnPress);
}

void UIButton::OnPress(const PointerEvent&)
{
    // A second press without a release would otherwise save the darkened colour as the true one.
    RemoveTint();
    if (!interactable || !tintsOnPress)
        return;
    tinted = Get<Graphic>();
    if (tinted) {
        colorBeforePress = tinted->GetColor();
        tinted->SetColor(colorBeforePress * kPressedTint);
    }
}

void UIButton::OnRelease(const PointerEvent&)
{
    RemoveTint();
}

void UIButton::OnTap(const PointerEvent&)
{
    if (interactable)
        click();
}

void UIButton::OnDisabled()
{
    RemoveTint();
}

void UIButton::RemoveTint()
{
    // The alpha may be fading meanwhile.
    if (tinted)
        tinted->SetColor(colorBeforePress.WithAlpha(tinted->Alpha()));
    // Release and disabling may both come here; the second then finds nothing to restore.
    tinted = nullptr;
}

void Toggle::Bind(Binder& bind)
{
    Control::Bind(bind);
    BIND_FIELDS(isOn, checkmark, offMark, valueChanged);
}

void Toggle::SetOn(bool value)
{
    isOn = value;
    if (checkmark)
        checkmark->SetActive(isOn);
    if (offMark)
        offMark->SetActive(!isOn);
}

void Toggle::OnCreate()
{
    SetOn(isOn);
}

void Toggle::OnTap(const PointerEvent&)
{
    if (!interactable)
        return;
    SetOn(!isOn);
    valueChanged(isOn);
}

void Slider::Bind(Binder& bind)
{
    Control::Bind(bind);
    BIND_REQUIRED(handle);
    BIND_FIELDS(minValue, maxValue, value, fill, valueChanged);
}

void Slider::SetValue(float newValue)
{
    value = Math::Clamp(newValue, minValue, maxValue);
    // With a range of 2 to 10, the value 4 lies at 2 of 8, so the anchors go to 0.25.
    const float share = Math::Fraction(value - minValue, maxValue - minValue);
    handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (fill)
        fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
}

void Slider::OnCreate()
{
    SetValue(value);
}

void Slider::OnPress(const PointerEvent& event)
{
    const bool isOnHandle = handle->LocalRect().Contains(UiSpace::ScreenToLocal(*handle, event.position));
    // A handle at x 100 that is grabbed at 104 gives -4, so dragging to 150 puts it at 146. A
    // press elsewhere moves the handle to the finger at once.
    grabOffset = isOnHandle ? UiSpace::LocalToScreen(*handle, {}) - event.position : Vec2{};
    if (!isOnHandle)
        MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event)
{
    MoveTo(event.position + grabOffset);
}

void Slider::MoveTo(Vec2 screenPoint)
{
    // Checked here for press and drag alike.
    if (!interactable)
        return;
    const Node& track = *handle->Parent();
    const Rect rect = track.LocalRect();
    const float share = Math::Fraction(UiSpace::ScreenToLocal(track, screenPoint).x - rect.min.x, rect.size.x);
    const float before = value;
    SetValue(Math::Lerp(minValue, maxValue, share));
    // Compared after clamping, so that dragging on beyond an end raises no more signals.
    if (value != before)
        valueChanged(value);
}
