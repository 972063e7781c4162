/*
 * Steps a sprite renderer through a list of sprites at a fixed interval, and can fill that list
 * from a folder. Update feeds Tick, which collects time, moves curFrame, lets EndRound decide
 * whether to start over, and shows the result through ResetFrame. Init has to come before a call
 * that shows a frame, because ResetFrame uses the renderer unchecked. The folder loader keeps that
 * order, and its controls do nothing while it has no animation.
 */
#include "game/fx/FrameAnimasion.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FrameAnimasion);
REGISTER_COMPONENT(FrameAnimationHepler);

void FrameAnimasion::Bind(Binder& bind)
{
    BIND_FIELDS(frameArr, interval, isLoop, isAutoUpdate, speedRatial);
}

void FrameAnimasion::Init()
{
    renderer = Get<SpriteRenderer>();
    if (!renderer)
        renderer = node->Add<SpriteRenderer>();
}

void FrameAnimasion::Update()
{
    if (isAutoUpdate)
        Tick(Time::Delta());
}

void FrameAnimasion::Tick(float dt)
{
    if (!isPlaying)
        return;
    totalTime += speedRatial * dt;
    if (totalTime < interval)
        return;
    // The rest is kept for later ticks, but one tick moves one frame at most: at interval 0.1 a dt
    // of 0.25 gives one step and leaves 0.15.
    totalTime -= interval;
    if (++curFrame == std::ssize(frameArr))
        EndRound();
    onFrameCallBack(curFrame);
    ResetFrame(curFrame);
}

void FrameAnimasion::EndRound()
{
    // With 2 repetitions the first end leaves 1 and goes back to frame 0. The second leaves 0, and
    // curFrame stays past the last index, which ResetFrame ignores, so the last sprite remains.
    --loopCount;
    if (!isLoop)
        onPlayCompleted();
    if (isLoop || loopCount > 0)
        curFrame = 0;
    else
        onPlayCompleted = nullptr;
}

void FrameAnimasion::ResetFrame(int index)
{
    if (index >= 0 && index < std::ssize(frameArr))
        renderer->SetSprite(frameArr[index]);
}

void FrameAnimasion::SetFrameList(std::vector<Sprite> sprites)
{
    frameArr = std::move(sprites);
    ResetFrame(0);
}

void FrameAnimasion::Play(float frameRate, bool shouldLoop, Action onCompleted, Callback<int> onFrame)
{
    isPlaying = true;
    isLoop = shouldLoop;
    Rewind(frameRate, std::move(onCompleted), std::move(onFrame));
}

void FrameAnimasion::Play(float frameRate, int repetitions, Action onCompleted, Callback<int> onFrame)
{
    isLoop = false;
    loopCount = repetitions;
    Rewind(frameRate, std::move(onCompleted), std::move(onFrame));
}

void FrameAnimasion::Rewind(float frameRate, Action onCompleted, Callback<int> onFrame)
{
    curFrame = 0;
    totalTime = 0;
    interval = 1 / frameRate;
    ResetFrame(0);
    onPlayCompleted = std::move(onCompleted);
    onFrameCallBack = std::move(onFrame);
}

void FrameAnimasion::Replay()
{
    isPlaying = true;
    curFrame = 0;
    ResetFrame(0);
}

void FrameAnimationHepler::Bind(Binder& bind)
{
    BIND_FIELDS(strFolderPath, isAutoPlay, isOnce);
}

void FrameAnimationHepler::LoadFrames()
{
    std::vector<Sprite> sprites = Sprite::LoadAll("Textures/Animasions/" + strFolderPath);
    if (sprites.empty())
        return;
    frameAnimasion = node->Add<FrameAnimasion>();
    frameAnimasion->Init();
    frameAnimasion->SetFrameList(std::move(sprites));
    if (isAutoPlay)
        Play();
}

void FrameAnimationHepler::Play(Action onCompleted)
{
    if (!frameAnimasion)
        return;
    // At rate 1 each sprite stays for one second, unless the speed ratio is changed.
    frameAnimasion->Play(1, true, [onCompleted, isOnce = isOnce, owner = node] {
        onCompleted();
        if (isOnce)
            owner->Destroy();
    });
}

void FrameAnimationHepler::Pause()
{
    if (frameAnimasion)
        frameAnimasion->Pause();
}

void FrameAnimationHepler::Replay()
{
    if (frameAnimasion)
        frameAnimasion->Replay();
}
