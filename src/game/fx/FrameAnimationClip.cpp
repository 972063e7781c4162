/*
 * Builds and retimes clips, keeping two derived values, allTime and framePerSecond, beside the
 * frame durations. Neither is among the bound fields, so OnLoaded works them out through Init.
 * CreateFrames goes through SetFramePerSecond and UpdateFrames through Init, so that both values
 * follow the new frames.
 */
#include "game/fx/FrameAnimationClip.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>

void FrameAnimationClip::OnLoaded(std::string name)
{
    animationName = std::move(name);
    Init();
}

void FrameAnimationClip::Init()
{
    allTime = SumOfDurations();
    if (!frames.empty())
        DeriveFramePerSecond();
}

void FrameAnimationClip::CreateFrames(const std::vector<Sprite>& sprites, int fps)
{
    frames.clear();
    for (const Sprite& sprite : sprites)
        frames.push_back({.sprite = sprite});
    SetFramePerSecond(fps);
}

void FrameAnimationClip::UpdateFrames(const std::vector<Sprite>& sprites)
{
    if (sprites.empty())
        return;
    AnimationFrameData added;
    // Going from 3 sprites to 5 adds two frames with the third one's duration and no event; fewer
    // sprites cut the tail, events included.
    added.duration = frames.empty() ? 0 : frames.back().duration;
    frames.resize(sprites.size(), added);
    for (std::size_t i = 0; i < sprites.size(); ++i)
        frames[i].sprite = sprites[i];
    Init();
}

void FrameAnimationClip::SyncTimeAndEvent(const FrameAnimationClip& other)
{
    loopType = other.loopType;
    // Repeats the own last picture for the extra frame, so 4 frames can take the timing of 5.
    if (!frames.empty() && other.frames.size() == frames.size() + 1)
        frames.push_back(frames.back());
    if (other.frames.size() != frames.size()) {
        Log::Debug("帧数不一致:" + other.animationName);
        return;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].duration = other.frames[i].duration;
        frames[i].eventType = other.frames[i].eventType;
    }
}

void FrameAnimationClip::SetAllTime(float seconds)
{
    if (frames.empty())
        return;
    // Scaling keeps the proportions: 0.1 and 0.3 set to 0.8 in all become 0.2 and 0.6. An uneven
    // clip keeps its former framePerSecond.
    const float factor = Math::Fraction(seconds, allTime);
    for (AnimationFrameData& frame : frames)
        frame.duration *= factor;
    allTime = SumOfDurations();
    if (IsAllIntervalSame())
        DeriveFramePerSecond();
}

void FrameAnimationClip::SetFramePerSecond(int fps)
{
    for (AnimationFrameData& frame : frames)
        frame.duration = Math::Fraction(1, static_cast<float>(fps));
    allTime = SumOfDurations();
    framePerSecond = fps;
}

bool FrameAnimationClip::IsAllIntervalSame() const
{
    // An empty clip counts as uneven.
    return !frames.empty() &&
           std::ranges::all_of(frames, [this](const auto& frame) { return frame.duration == frames[0].duration; });
}

float FrameAnimationClip::SumOfDurations() const
{
    float sum = 0;
    for (const AnimationFrameData& frame : frames)
        sum += frame.duration;
    return sum;
}

void FrameAnimationClip::DeriveFramePerSecond()
{
    framePerSecond = Math::RoundInt(Math::Fraction(static_cast<float>(frames.size()), allTime));
}
