#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

// The simple flipbook: bare sprites at one frame rate, without clips or events.
class FrameAnimasion : public Component {
public:
    void Bind(Binder& bind) override;

    void Init();
    void Tick(float dt);
    void ResetFrame(int index);
    void SetFrameList(std::vector<Sprite> sprites);

    // A loop never completes.
    void Play(float frameRate, bool shouldLoop, Action onCompleted = {}, Callback<int> onFrame = {});
    // Only prepares the repetitions: Resume or Replay starts them.
    void Play(float frameRate, int repetitions, Action onCompleted = {}, Callback<int> onFrame = {});
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = true; }
    void Replay();

    Ref<SpriteRenderer> Renderer() const { return renderer; }
    void SetSpeedRatial(float ratio) { speedRatial = ratio; }

private:
    void Update() override;
    void Rewind(float frameRate, Action onCompleted, Callback<int> onFrame);
    void EndRound();

    std::vector<Sprite> frameArr;
    int curFrame = 0;
    float interval = 1;
    float totalTime = 0;
    Ref<SpriteRenderer> renderer;
    bool isPlaying = false;
    bool isLoop = true;
    int loopCount = 0;
    Action onPlayCompleted;
    Callback<int> onFrameCallBack;
    bool isAutoUpdate = true;
    float speedRatial = 1;
};

// Loads a folder of sprites into a FrameAnimasion, which it adds to its node.
class FrameAnimationHepler : public Component {
public:
    void Bind(Binder& bind) override;

    void LoadFrames();
    void Play(Action onCompleted = {});
    void Pause();
    void Replay();

private:
    void OnStart() override { LoadFrames(); }

    std::string strFolderPath;
    bool isAutoPlay = true;
    bool isOnce = false;
    Ref<FrameAnimasion> frameAnimasion;
};
