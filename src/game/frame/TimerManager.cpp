/*
 * Counts timers down by the frame time. The manager owns each timer and hands out a reference to
 * it; its UpdateTime has to be called every frame, and steps the timers one by one. A timer that
 * has run out, been cancelled or lost its owner takes itself off the list.
 */
#include "game/frame/TimerManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"

Timer::Timer(Ref<TimerManager> manager, Owner owner, float leftTime, Action onFinishCall, Callback<int> onFrameCall)
    : manager(manager), owner(owner), leftTime(leftTime), onFinishCall(std::move(onFinishCall)),
      onFrameCall(std::move(onFrameCall))
{
}

void Timer::UpdateTime()
{
    // Tested before the callbacks, so that none of them runs for an owner that is gone.
    if (isRemove || !owner) {
        Remove();
        return;
    }
    leftTime -= Time::Delta();
    totalTime += Time::Delta();
    if (leftTime <= 0) {
        Guarded(onFinishCall);
        Remove();
    } else if (totalTime >= 1 && onFrameCall) {
        // Taking off 1 rather than resetting to 0 carries the fraction over, so the seconds do not
        // drift. In steps of 0.5, a timer of 3 seconds reports 2, then 1, and then only finishes.
        totalTime -= 1;
        Guarded([this] { onFrameCall(Math::CeilInt(leftTime)); });
    }
}

void Timer::Remove()
{
    // The flag outlasts the removal: if the timer is still stepped, UpdateTime stops at it before
    // any callback.
    isRemove = true;
    manager->RemoveTimer(*this);
}

Ref<Timer> TimerManager::AddTimes(Owner owner, float leftTime, Action onFinishCall, Callback<int> onFrameCall)
{
    const auto timer = std::make_shared<Timer>(this, owner, leftTime, std::move(onFinishCall), std::move(onFrameCall));
    timers.Add(timer);
    return timer.get();
}

void TimerManager::UpdateTime()
{
    timers.ForEachPresent([](const std::shared_ptr<Timer>& timer) { timer->UpdateTime(); });
}

void TimerManager::RemoveTimer(const Timer& timer)
{
    timers.RemoveIf([address = &timer](const std::shared_ptr<Timer>& other) { return other.get() == address; });
}
