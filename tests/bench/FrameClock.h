#pragma once

#include <chrono>
#include <optional>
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
    // The game's frame has returned: unless the game works again before its next frame, what follows is the bench's.
    void Pause();
    // Leaves out what came since the pause, and pauses again: what a script's line did after its last frame, such
    // as taking a picture and checking it. What the game did after its drawing, such as saving, stays in the count.
    void LeaveOutPause();

    // Since it was made, the first frame of each start of the game left out: that one is the loading screen's first
    // picture, which comes before a player sees anything.
    const std::vector<Frame>& Frames() const { return frames; }
    double SlowestMilliseconds(std::size_t from = 0) const;
    int MostDrawCalls(std::size_t from = 0) const;

    void OnFrameEnd();

private:
    std::vector<Frame> frames;
    std::chrono::steady_clock::time_point lastEnd = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> pausedAt;
};
