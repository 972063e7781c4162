#pragma once

#include "engine/scene/Component.h"
#include "game/fx/FrameAnimationState.h"

#include <map>

class Image;
class SpriteRenderer;

// Plays named clips on its node's sprite renderer or image. Its owner ticks it, unless isManualUpdate is off.
class FrameAnimator : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows the first frame at once. `onEnd` runs once: at the clip's end or first wrap. An unknown name is logged and
    // changes nothing.
    void Play(const std::string& name, Action onEnd = {}, float clipSpeed = 1);
    void Play(const std::string& name, LoopType loopType, Action onEnd = {}, float clipSpeed = 1);
    void PlayWhenPreviourEnd(const std::string& name, Action onEnd = {}, float clipSpeed = 1);
    void PlayWithDelay(float delay, const std::string& name, Action onEnd = {}, float clipSpeed = 1);

    void Tick(float dt);
    void Stop() { frameAnimationState.Stop(); }
    void Pause() { frameAnimationState.Pause(); }
    void Resume() { frameAnimationState.Resume(); }
    // Stops, and shows nothing.
    void ResetNoneSprite();

    // A clip that is playing starts again from the new clip of its name.
    void SetClips(std::vector<FrameClip> newClips);
    // Both are empty when there is no such clip.
    const std::string& AnimationName() const { return frameAnimationState.AnimationName(); }
    std::string DefaultAnimationName() const;
    void SetAnimationName(const std::string& name) { Play(name); }
    bool IsPlaying() const { return frameAnimationState.IsPlaying(); }
    float Speed() const { return speed; }
    void SetSpeed(float value);

    Callback<const std::string&> onAnimationEnd;
    Callback<FrameAnimationEvent> onAnimationEvent;
    bool isManualUpdate = true;

private:
    void OnCreate() override;
    void Update() override;

    void Init();
    void UpdateClips();
    bool Start(const std::string& name, Action onEnd, float clipSpeed);
    void Show(const Sprite& sprite);
    void OnAnimationEnd(const std::string& name);
    void OnAnimationEvent(FrameAnimationEvent event) { onAnimationEvent(event); }

    int defaultClipIndex = 0;
    bool isPlayOnLoad = true;
    std::vector<FrameClip> clips;

    Ref<SpriteRenderer> sr;
    Ref<Image> img;
    FrameAnimationState frameAnimationState;
    std::map<std::string, FrameClip> clipDict;
    Action delayedNextAnimation;
    Action onAnimationEndOnce;
    float delayedTime = 0;
    Action delayDurationAnimation;
    float speed = 1;
    bool inited = false;
};
