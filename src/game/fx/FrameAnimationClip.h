#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

NAMED_ENUM(LoopType, Normal, Loop, PingPong);
NAMED_ENUM(FrameAnimationEvent, None, Attack, Skill, EffectEvent = 100);

struct AnimationFrameData {
    FrameAnimationEvent eventType = FrameAnimationEvent::None;
    Sprite sprite;
    float duration = 0;

    FIELDS(eventType, sprite, duration)
};

// A flipbook: sprites in play order, each shown for its own time. The game loads clips as data assets and only reads
// them; the other operations are for making one.
class FrameAnimationClip {
public:
    void OnLoaded(std::string name);

    // Derives allTime and framePerSecond from the frames.
    void Init();
    void CreateFrames(const std::vector<Sprite>& sprites, int fps);
    // New pictures under the old timing and events.
    void UpdateFrames(const std::vector<Sprite>& sprites);
    // The other clip's timing and events under the own pictures. It may be one frame longer.
    void SyncTimeAndEvent(const FrameAnimationClip& other);
    void SetAllTime(float seconds);
    void SetFramePerSecond(int fps);
    bool IsAllIntervalSame() const;

    float AllTime() const { return allTime; }
    int FramePerSecond() const { return framePerSecond; }

    std::string animationName;
    LoopType loopType = LoopType::Normal;
    std::vector<AnimationFrameData> frames;

    FIELDS(loopType, frames)

private:
    float SumOfDurations() const;
    void DeriveFramePerSecond();

    float allTime = 0;
    int framePerSecond = 0;
};

using FrameClip = std::shared_ptr<const FrameAnimationClip>;
