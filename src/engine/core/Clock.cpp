/*
 * Keeps the frame times and the wall clock. BeginFrame, called once a frame, advances the frame
 * times and, when one is in use, the virtual clock, which then replaces the system's time and
 * offset.
 */
#include "engine/core/Clock.h"

#include "engine/core/Statics.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace {

struct Frames {
    float delta = 0;
    float scale = 1;
    double sinceStart = 0;
    int count = 0;
    int targetRate = 30;
} frames;
const StaticReset reset(Lifetime::Run, frames);

struct VirtualClock {
    // A double, so that fractions add up: a frame of 16.7 ms would lose 0.7 ms if each were cut to
    // whole milliseconds.
    double utcMs;
    std::int64_t utcOffsetMs;
};
std::optional<VirtualClock> virtualClock;

} // namespace

float Time::Delta()
{
    // With a scale of 0.5, a frame of 0.04 s counts as 0.02 s.
    return frames.delta * frames.scale;
}

float Time::RealDelta()
{
    return frames.delta;
}

float Time::SinceStart()
{
    return static_cast<float>(frames.sinceStart);
}

int Time::FrameCount()
{
    return frames.count;
}

void Time::SetScale(float scale)
{
    frames.scale = scale;
}

int Time::TargetFrameRate()
{
    return frames.targetRate;
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    frames.targetRate = framesPerSecond;
}

void Time::BeginFrame(float seconds)
{
    frames.delta = seconds;
    // Not scaled, so SinceStart runs on at a scale of 0.
    frames.sinceStart += seconds;
    ++frames.count;
    if (virtualClock)
        virtualClock->utcMs += seconds * 1000.0;
}

std::int64_t WallClock::UtcMs()
{
    using namespace std::chrono;
    if (virtualClock)
        return static_cast<std::int64_t>(virtualClock->utcMs);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::LocalMs()
{
    return UtcMs() + UtcOffsetMs();
}

std::int64_t WallClock::UtcOffsetMs()
{
    if (virtualClock)
        return virtualClock->utcOffsetMs;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC: two hours ahead gives 7200000.
    return std::int64_t{local.tm_gmtoff} * 1000;
}

void WallClock::UseVirtual(std::int64_t utcMs, std::int64_t utcOffsetMs)
{
    virtualClock = {static_cast<double>(utcMs), utcOffsetMs};
}

void WallClock::Skip(std::int64_t ms)
{
    // Throws std::bad_optional_access unless UseVirtual was called before.
    virtualClock.value().utcMs += static_cast<double>(ms);
}
