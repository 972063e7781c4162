#pragma once

#include "engine/core/Callback.h"
#include "engine/core/SafeList.h"
#include "engine/scene/Component.h"

class TimerManager;

// One countdown on the frame clock.
class Timer : public Object {
public:
    Timer(Ref<TimerManager> manager, Owner owner, float leftTime, Action onFinishCall, Callback<int> onFrameCall);

    void UpdateTime();
    // Cancels it: it never calls back again.
    void Remove();

private:
    Ref<TimerManager> manager;
    Owner owner;
    float leftTime;
    float totalTime = 0;
    Action onFinishCall;
    Callback<int> onFrameCall;
    bool isRemove = false;
};

// Runs the countdown timers. They follow the frames, not the battle clock.
class TimerManager : public Component {
public:
    // `onFrameCall` gets the whole seconds left, once a second. The timer ends with its owner.
    Ref<Timer> AddTimes(Owner owner, float leftTime, Action onFinishCall, Callback<int> onFrameCall = {});
    void UpdateTime();
    void RemoveTimer(const Timer& timer);

private:
    SafeList<std::shared_ptr<Timer>> timers;
};
