#pragma once

#include <cstdint>

// The clock of frames. It stands still while the game is in the background.
namespace Time {

// This frame's step in seconds, times the time scale.
float Delta();
float RealDelta();
// Seconds of frames since the start, unscaled.
float SinceStart();
int FrameCount();
void SetScale(float scale);

// The loop holds this rate exactly: the speed of fights hangs on it.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the frame loop.
void BeginFrame(float seconds);

} // namespace Time

// The date and time of day: the machine's, or a virtual one that moves with the frames.
namespace WallClock {

// Milliseconds since 1970-01-01 00:00 UTC.
std::int64_t UtcMs();
// The same on the local clock, counted as if that were UTC.
std::int64_t LocalMs();
std::int64_t UtcOffsetMs();

void UseVirtual(std::int64_t utcMs, std::int64_t utcOffsetMs = 0);
// Moves the virtual clock, backwards too.
void Skip(std::int64_t ms);

} // namespace WallClock
