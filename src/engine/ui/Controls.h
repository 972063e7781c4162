#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

class Graphic;

// What the toolkit's controls share. Their signals tell what the player did: setting a value by code raises none.
class Control : public Component, public PointerListener {
public:
    void Bind(Binder& bind) override;

    // While false it still swallows touches, but does nothing.
    bool interactable = true;
};

// A plain button: <UIButton click="SetupPage.OnClickClose"/>.
class UIButton : public Control {
public:
    void Bind(Binder& bind) override;

    Signal<> click;
    // Darkens the graphic of its node while pressed.
    bool tintsOnPress = true;

private:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;
    void OnDisabled() override;

    void RemoveTint();

    Ref<Graphic> tinted;
    Color colorBeforePress;
};

// A switch: <Toggle checkmark="@tick" valueChanged="ResultPage.OnClickedToggle"/>.
class Toggle : public Control {
public:
    void Bind(Binder& bind) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    Signal<bool> valueChanged;

private:
    void OnCreate() override;
    void OnTap(const PointerEvent& event) override;

    bool isOn = false;
    // Active while it is on, and while it is off.
    Ref<Node> checkmark;
    Ref<Node> offMark;
};

// A horizontal slider: <Slider fill="@fill" handle="@knob" valueChanged="SetupPage.ChangedSound"/>.
// It moves the fill's right anchor and the handle's anchors across their parents; the handle's parent is the track.
class Slider : public Control, public DragListener {
public:
    void Bind(Binder& bind) override;

    float Value() const { return value; }
    void SetValue(float newValue);

    Signal<float> valueChanged;

private:
    void OnCreate() override;
    void OnPress(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }
    void OnDrag(const PointerEvent& event) override;

    void MoveTo(Vec2 screenPoint);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Ref<Node> fill;
    Ref<Node> handle;
    // From the finger to the handle that it took hold of, so that the handle does not jump.
    Vec2 grabOffset;
};
