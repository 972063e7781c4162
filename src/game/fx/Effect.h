#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <any>

class FrameAnimator;

// A short-lived visual from the pool of EffectManager. The plain kind plays its default clip.
class Effect : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(Ref<Node> parent, Vec2 position, float seconds, Action onEnd, const std::any& parameter);
    virtual void Play();
    virtual void Tick(float dt);
    virtual void OnEffectEnd();
    // Back into the pool, without calling anyone.
    virtual void Remove();

    // The name of its template.
    const std::string& Id() const { return node->Name(); }
    void SetDuration(float seconds) { duration = seconds; }
    // Mirrors the sprite on the effect's own node, if it has one.
    void SetFlipX(bool isFlipped);

    Action onEffectEndEvent;
    // At each frame event of the clip. Set it after showing the effect.
    Action onEventCall;

protected:
    virtual void OnInit(const std::any& /*parameter*/) {}

private:
    bool autoRemove = true;
    bool autoPlay = true;
    Ref<FrameAnimator> effectAnimator;
    // Above 0 it counts down; at 0 the effect ends with its clip; below 0 it never ends by itself.
    float duration = 0;
};
