/*
 * Times drawn frames by standing in for glFinish: each call goes through to the driver, then tells
 * the clock made last that a frame has ended, and the clock stores the time since the previous
 * end.
 */
#include "bench/FrameClock.h"

#include "engine/core/Clock.h"
#include "engine/render/Rendering.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <dlfcn.h>

namespace {

FrameClock* running = nullptr;

} // namespace

// The driver's own glFinish, with the end of the frame told to the clock.
extern "C" void glFinish()
{
    // RTLD_NEXT finds the definition after this one; calling glFinish by name would come back
    // here.
    static auto* const driver = reinterpret_cast<decltype(&glFinish)>(dlsym(RTLD_NEXT, "glFinish"));
    driver();
    if (running != nullptr)
        running->OnFrameEnd();
}

FrameClock::FrameClock()
{
    running = this;
}

FrameClock::~FrameClock()
{
    if (running == this)
        running = nullptr;
}

void FrameClock::Skip()
{
    lastEnd = std::chrono::steady_clock::now();
    pausedAt.reset();
}

void FrameClock::Pause()
{
    pausedAt = std::chrono::steady_clock::now();
}

void FrameClock::LeaveOutPause()
{
    if (!pausedAt)
        return;
    const auto now = std::chrono::steady_clock::now();
    // Moves the last end on by the length of the pause: with an end at 100 ms, a pause at 110 and
    // this call at 150 it becomes 140, so a frame that ends at 160 counts 20 ms.
    lastEnd += now - *pausedAt;
    pausedAt = now;
}

void FrameClock::OnFrameEnd()
{
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> taken = now - lastEnd;
    // Moved on even when the frame is left out below, so that the next one is not charged for it.
    lastEnd = now;
    if (Time::FrameCount() > 1)
        frames.push_back({taken.count(), Time::FrameCount(), Time::TargetFrameRate(), Rendering::DrawCallCount()});
}

double FrameClock::SlowestMilliseconds(std::size_t from) const
{
    double slowest = 0;
    for (std::size_t i = from; i < frames.size(); ++i)
        slowest = std::max(slowest, frames[i].milliseconds);
    return slowest;
}

int FrameClock::MostDrawCalls(std::size_t from) const
{
    int most = 0;
    for (std::size_t i = from; i < frames.size(); ++i)
        most = std::max(most, frames[i].drawCalls);
    return most;
}
