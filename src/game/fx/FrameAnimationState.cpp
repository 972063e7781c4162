/*
 * Steps through a clip's frames and reports events and ends to its callbacks. Play only rewinds:
 * curIndex is -1 and no time is left, so the next Tick, even one of 0, shows frame 0. After that
 * Tick counts down the frame's duration, and TurnAtEnd picks what follows the last frame.
 */
#include "game/fx/FrameAnimationState.h"

#include "engine/core/Clock.h"

namespace {

// A frame whose time is used up but for rounding ends in this tick, not in the next.
constexpr float kDoneTolerance = 0.008f;

} // namespace

void FrameAnimationState::Play(FrameClip newClip, float newSpeed)
{
    Reset();
    clip = std::move(newClip);
    speed = newSpeed;
    loopType = clip->loopType;
    isPlaying = true;
}

bool FrameAnimationState::Tick(float dt)
{
    if (!isPlaying || clip->frames.empty())
        return false;
    leftTime -= speed * dt;
    if (leftTime > kDoneTolerance)
        return false;

    StepIndex();
    const int count = static_cast<int>(clip->frames.size());
    if (curIndex < count) {
        SetFrame(curIndex);
        return true;
    }
    // Resuming an ended clip moves the index past count, so its end is not reported again.
    return curIndex == count && TurnAtEnd();
}

void FrameAnimationState::StepIndex()
{
    if (!isReversed)
        ++curIndex;
    else if (curIndex > 0)
        --curIndex;
    else
        isReversed = false;
}

bool FrameAnimationState::TurnAtEnd()
{
    // A handler may start another clip.
    const FrameClip ended = clip;
    const bool goesOn = loopType != LoopType::Normal;
    if (goesOn) {
        // With 3 frames PingPong shows 0 1 2 2 1 0 0 1, and the end is reported only at the upper
        // turn.
        isReversed = loopType == LoopType::PingPong;
        curIndex = isReversed ? curIndex - 1 : 0;
        SetFrame(curIndex);
    } else {
        isPlaying = false;
    }
    onAnimationEnd(ended->animationName);
    return goesOn;
}

void FrameAnimationState::SetFrame(int index)
{
    curFrameData = clip->frames.at(index);
    lastFrameCount = Time::FrameCount();
    leftTime = curFrameData.duration;
    // Comes last, because the handler may start another clip, whose state must not be overwritten
    // here.
    if (curFrameData.eventType != FrameAnimationEvent::None)
        onAnimationEvent(curFrameData.eventType);
}

void FrameAnimationState::Reset()
{
    isPlaying = false;
    curIndex = -1;
    leftTime = 0;
    isReversed = false;
}

const std::string& FrameAnimationState::AnimationName() const
{
    static const std::string none;
    return clip ? clip->animationName : none;
}
