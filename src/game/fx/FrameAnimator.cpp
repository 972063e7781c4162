/*
 * Looks clips up by name, runs them through a FrameAnimationState and puts the current sprite on a
 * sprite renderer or an image. Each way to play a clip by name leads to Start, which ticks with 0
 * to show the first frame. Tick also counts down the delay of a waiting clip, while a clip queued
 * behind another starts from OnAnimationEnd. Each kind of waiting has one slot, so a later request
 * replaces an earlier one.
 */
#include "game/fx/FrameAnimator.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(FrameAnimator);

void FrameAnimator::Bind(Binder& bind)
{
    BIND_FIELDS(defaultClipIndex, isPlayOnLoad, isManualUpdate, clips, speed);
}

void FrameAnimator::OnCreate()
{
    Init();
    if (const std::string name = DefaultAnimationName(); isPlayOnLoad && !name.empty())
        Play(name);
}

void FrameAnimator::Update()
{
    if (!isManualUpdate)
        Tick(Time::Delta());
}

void FrameAnimator::Init()
{
    // Play may come before OnCreate, so both lead here and the first call does the work.
    if (std::exchange(inited, true))
        return;
    sr = Get<SpriteRenderer>();
    img = Get<Image>();
    frameAnimationState.onAnimationEnd = [this](const std::string& name) { OnAnimationEnd(name); };
    frameAnimationState.onAnimationEvent = [this](FrameAnimationEvent event) { OnAnimationEvent(event); };
    UpdateClips();
}

void FrameAnimator::SetClips(std::vector<FrameClip> newClips)
{
    clips = std::move(newClips);
    UpdateClips();
}

void FrameAnimator::UpdateClips()
{
    // The state shares ownership of its clip, so a playing one that is missing from the new list
    // plays on. Of two clips with the same name the later one wins.
    clipDict.clear();
    for (const FrameClip& clip : clips) {
        if (clip)
            clipDict[clip->animationName] = clip;
    }
    // Not through Play: whoever waits for the end of the clip still does.
    if (const auto found = clipDict.find(AnimationName()); IsPlaying() && found != clipDict.end()) {
        frameAnimationState.Play(found->second, 1);
        Tick(0);
    }
}

std::string FrameAnimator::DefaultAnimationName() const
{
    const bool exists = defaultClipIndex >= 0 && defaultClipIndex < std::ssize(clips) && clips[defaultClipIndex];
    return exists ? clips[defaultClipIndex]->animationName : "";
}

void FrameAnimator::Play(const std::string& name, Action onEnd, float clipSpeed)
{
    Start(name, std::move(onEnd), clipSpeed);
}

void FrameAnimator::Play(const std::string& name, LoopType loopType, Action onEnd, float clipSpeed)
{
    // Set after Start, which takes over the clip's own loop type.
    if (Start(name, std::move(onEnd), clipSpeed))
        frameAnimationState.loopType = loopType;
}

bool FrameAnimator::Start(const std::string& name, Action onEnd, float clipSpeed)
{
    Init();
    const auto found = clipDict.find(name);
    if (found == clipDict.end()) {
        Log::Debug("帧动画没有找到==>" + name + " (" + node->Path() + ")");
        return false;
    }
    // A start cancels a pending delay, and the former clip's onEnd is dropped uncalled.
    delayDurationAnimation = nullptr;
    delayedTime = 0;
    onAnimationEndOnce = std::move(onEnd);
    frameAnimationState.Play(found->second, clipSpeed);
    Tick(0);
    return true;
}

void FrameAnimator::PlayWhenPreviourEnd(const std::string& name, Action onEnd, float clipSpeed)
{
    // A paused animator does not count as playing, so the clip starts at once. Behind a looping
    // clip it starts at the next wrap.
    if (IsPlaying())
        delayedNextAnimation = [=, this] { Play(name, onEnd, clipSpeed); };
    else
        Play(name, std::move(onEnd), clipSpeed);
}

void FrameAnimator::PlayWithDelay(float delay, const std::string& name, Action onEnd, float clipSpeed)
{
    // The delay must be above 0, as Tick passes over the callback otherwise.
    delayedTime = delay;
    delayDurationAnimation = [=, this] { Play(name, onEnd, clipSpeed); };
}

void FrameAnimator::Tick(float dt)
{
    if (frameAnimationState.Tick(speed * dt))
        Show(frameAnimationState.sprite());

    if (delayedTime <= 0)
        return;
    // Takes the plain dt: at speed 2 a delay of 0.5 s still lasts 0.5 s.
    delayedTime -= dt;
    if (delayedTime <= 0) {
        delayedTime = 0;
        delayDurationAnimation();
    }
}

void FrameAnimator::Show(const Sprite& sprite)
{
    if (sr)
        sr->SetSprite(sprite);
    else if (img)
        img->SetSprite(sprite);
    else
        Log::Error("FrameAnimator requires a sprite renderer or an image: " + node->Path());
}

void FrameAnimator::ResetNoneSprite()
{
    Init();
    if (sr || img)
        Show({});
    frameAnimationState.Reset();
}

void FrameAnimator::SetSpeed(float value)
{
    if (value < 0)
        Log::Error("Speed 负数不支持");
    else
        speed = value;
}

void FrameAnimator::OnAnimationEnd(const std::string& name)
{
    // A queued clip stores its own callback as it starts, and that one must wait for its own clip's end.
    Action ofEndedClip = std::exchange(onAnimationEndOnce, nullptr);
    delayedNextAnimation.CallOnce();
    // A queued clip has started by now, so a Play from either callback replaces it.
    onAnimationEnd(name);
    ofEndedClip();
}
