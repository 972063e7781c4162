/*
 * Measures each frame for the game and sets the moment when the next one is due.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <utility>

float FramePacer::BeginFrame(Clock::time_point now)
{
    const Clock::duration step = std::min<Clock::duration>(now - std::exchange(lastStart, now), kLongestStep);
    return std::chrono::duration<float>(step).count();
}

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point now, int framesPerSecond)
{
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    due += period;
    // At 50 frames a second the period is 20 ms: 10 ms late keeps the schedule, 25 ms late
    // restarts it from now.
    if (now - due > period)
        due = now;
    return due;
}
