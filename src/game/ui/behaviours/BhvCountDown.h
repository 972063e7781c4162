#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Text;

// Counts whole seconds down in a text. Its page ticks it, unless isManualUpdate is off.
class BhvCountDown : public Component {
public:
    void Bind(Binder& bind) override;

    // With no time left, `endDesc` shows at once.
    void Init(std::int64_t seconds, std::string endDesc = {});
    // Counts one second at most.
    void Tick(float dt);
    void ResetTimeDesc();

    void SetCountDownFinish(Action callback) { countDownFinish = std::move(callback); }
    void SetPerSecondCallback(Action callback) { perSecondCallback = std::move(callback); }

    bool IsDone() const { return countDown <= 0; }
    std::int64_t CountDown() const { return countDown; }
    void SetTotalTime(int seconds) { totalTime = static_cast<float>(seconds); }
    void SetPrefix(std::string text) { prefix = std::move(text); }

private:
    void Update() override;
    void Show(const std::string& text);

    Ref<Text> textTime;
    // A label on the map, used when there is no textTime.
    Ref<Text> textMeshTime;
    std::string prefix;
    bool isManualUpdate = true;

    std::int64_t countDown = 0;
    // Towards the next whole second.
    float totalTime = 0;
    std::string strEndDesc;
    Action countDownFinish;
    Action perSecondCallback;
};
