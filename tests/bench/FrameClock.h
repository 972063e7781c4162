#pragma once

#include <chrono>
#include <vector>

// Times the frames that are drawn while it lives. A drawn frame ends when the driver is waited for, once a frame into
// the offscreen target; under the test driver frames run back to back, so the time between two ends is all that the
// frame between them cost: input, the world's step, layout and drawing.
class FrameClock {
public:
    struct Frame {
        double milliseconds;
        // The game's own count and rate when it ended.
        int count;
        int targetRate;
        int drawCalls;
    };

    FrameClock();
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // What happens before the next frame is the bench's own staging, not the game's: it is not counted.
    void Skip();

    // Since it was made, the first frame of each start of the game left out: that one is the loading screen's first
    // picture, which comes before a player sees anything.
    const std::vector<Frame>& Frames() const { return frames; }
    double SlowestMilliseconds(std::size_t from = 0) const;
    int MostDrawCalls(std::size_t from = 0) const;

    void OnFrameEnd();

private:
    std::vector<Frame> frames;
    std::chrono::steady_clock::time_point lastEnd = std::chrono::steady_clock::now();
};
