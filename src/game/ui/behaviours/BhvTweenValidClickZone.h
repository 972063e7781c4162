#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class SpriteRenderer;

// Points out where the player may summon: the zone's sprite, hidden until then, grows, blinks and fades.
class BhvTweenValidClickZone : public Component {
public:
    void ShowAction();

private:
    void OnStart() override { RememberLookAndHide(); }
    void RememberLookAndHide();

    Color initColor;
    Vec2 initScale{1, 1};
    Ref<SpriteRenderer> spr;
    Tween tween;
};
