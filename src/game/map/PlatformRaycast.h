#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Camera;
struct Touch;

// A touch zone on the collider of its node. Its callbacks get the world point under the finger.
class PlatformClick : public Component {
public:
    void Bind(Binder& bind) override;

    void OnTouchDown(Vec2 point) const { Call(OnClickDown, point); }
    void OnTouchUp(Vec2 point) const { Call(OnClickUp, point); }
    void OnTouchClicked(Vec2 point) const { Call(OnClicked, point); }

    Callback<Vec2> OnClickDown;
    Callback<Vec2> OnClickUp;
    Callback<Vec2> OnClicked;
    bool Interactable = true;

private:
    void Call(const Callback<Vec2>& callback, Vec2 point) const;
};

// On the map camera: hands the touches that are not on the UI to the zone under the finger.
class PlatformRaycast : public Component {
public:
    // A tap that met no collider at all.
    static inline Event<Vec2> OnClickEmpty;

private:
    void OnCreate() override;
    void Update() override;
    void Pick(const Touch& touch);
    void Release(const Touch& touch);

    Ref<Camera> gameCamera;
    Ref<PlatformClick> target;
    Vec2 beginPos;
};
