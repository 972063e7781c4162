#pragma once

#include <chrono>

// Keeps the loop at an exact rate, whatever the display's: a fight takes one step in each frame.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The game is never told of a longer frame, so that nothing jumps after a stall.
    static constexpr std::chrono::milliseconds kLongestStep{100};

    explicit FramePacer(Clock::time_point now) : lastStart(now), due(now) {}

    // Gives the seconds that the frame stands for.
    float BeginFrame(Clock::time_point now);
    // When the next frame is to begin. A frame that ran a little late is made up for; a stall is not.
    Clock::time_point NextDue(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point lastStart;
    Clock::time_point due;
};
