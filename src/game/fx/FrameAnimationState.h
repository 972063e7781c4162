#pragma once

#include "engine/core/Callback.h"
#include "game/fx/FrameAnimationClip.h"

// Where an animator stands in its clip, and the rule by which it steps.
class FrameAnimationState {
public:
    void Play(FrameClip newClip, float newSpeed);
    // Whether the shown frame changed. It advances by one frame at most, and drops the time left over.
    bool Tick(float dt);
    void SetFrame(int index);
    void Reset();
    void Stop() { Reset(); }
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = clip != nullptr; }

    bool IsPlaying() const { return isPlaying; }
    // Empty before the first clip.
    const std::string& AnimationName() const;
    const Sprite& sprite() const { return curFrameData.sprite; }

    Callback<const std::string&> onAnimationEnd;
    Callback<FrameAnimationEvent> onAnimationEvent;
    // The clip's, unless overridden after Play.
    LoopType loopType = LoopType::Normal;

private:
    void StepIndex();
    bool TurnAtEnd();

    bool isPlaying = false;
    int curIndex = -1;
    float leftTime = 0;
    float speed = 1;
    FrameClip clip;
    AnimationFrameData curFrameData;
    int lastFrameCount = 0;
    bool isReversed = false;
};
