/*
 * Runs the game one frame at a time and feeds it touches, with a frame after each press, move and
 * release so that the game sees them apart. Game() starts the app on demand, and the methods that
 * need it call that first. Time passes only in RunFrames, which the waits and gestures are built
 * on. Logged faults are recorded by a listener and thrown from RunFrames or Stop, not from within
 * the logging call.
 */
#include "play/Driver.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "game/guide/GuideMgr.h"
#include "play/Sight.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

// Milliseconds since the Unix epoch, in UTC. A fixed start keeps what depends on the wall clock
// the same from run to run.
constexpr std::int64_t kNoonOfMarch10th2026 = 1'773'144'000'000;
constexpr float kPatienceSeconds = 2;
constexpr float kRestingPixelsPerFrame = 2;
constexpr float kGestureSeconds = 0.3f;

// "x,y" on the screen, or "world:x,y".
std::optional<Vec2> ParseCoordinates(std::string_view place)
{
    constexpr std::string_view kWorld = "world:";
    const bool isInWorld = place.starts_with(kWorld);
    const std::vector<std::string> halves = Split(place.substr(isInWorld ? kWorld.size() : 0), ',');
    // No coordinates, so the caller goes on to treat the place as a name.
    if (halves.size() != 2 || !ParseFloat(halves[0]) || !ParseFloat(halves[1]))
        return std::nullopt;
    const Vec2 point{*ParseFloat(halves[0]), *ParseFloat(halves[1])};
    if (isInWorld && !Camera::Main())
        throw Error("there is no camera");
    return isInWorld ? Camera::Main()->WorldToScreen(point) : point;
}

std::optional<Vec2> FirstReachable(std::string_view name)
{
    const Ref<Node> node = Sight::FirstReachable(name);
    return node ? std::optional(Sight::ScreenRect(*node).Center()) : std::nullopt;
}

} // namespace

Driver::Driver(AppOptions givenOptions, std::uint64_t seed) : options(std::move(givenOptions)), monkey(seed)
{
    options.isHeadless = true;
    WallClock::UseVirtual(kNoonOfMarch10th2026);
    Random::Seed(seed);
    Log::OnMessage().Add(this, [this](const LogMessage& message) {
        // Only the first fault is kept until ThrowLoggedFault takes it; later ones do not
        // overwrite it.
        if (loggedFault.empty() && message.type == LogType::Missing)
            loggedFault = "missing: " + message.text;
        if (loggedFault.empty() && message.type == LogType::Exception)
            loggedFault = "exception: " + message.text + "\n" + message.stackTrace;
    });
}

Driver::~Driver()
{
    // Members are destroyed in reverse order, so loggedFault would go before app. Ending the app
    // here keeps the string alive for what the listener records during shutdown.
    app.reset();
}

App& Driver::Game()
{
    if (!app) {
        // The window size and the guide switch are set before the app is made, so that they hold
        // from its first frame. RunFrames calls Game() again, which by then finds the app and
        // returns.
        if (windowSize)
            Screen::SetPixelSize(*windowSize);
        GuideMgr::IsSkipGuide = !playsTutorial;
        app.emplace(options);
        RunFrames();
    }
    return *app;
}

void Driver::Stop()
{
    app.reset();
    // Throws what was logged while the app shut down.
    ThrowLoggedFault();
}

void Driver::SetWindowSize(Vec2 pixels)
{
    windowSize = pixels;
    if (app) {
        Screen::SetPixelSize(pixels);
        RunFrames();
    }
}

void Driver::RunFrames(int count)
{
    App& game = Game();
    // Throws what was logged since the last frame, before another one runs.
    ThrowLoggedFault();
    for (int i = 0; i < count; ++i) {
        const float seconds = 1.0f / static_cast<float>(Time::TargetFrameRate());
        if (game.IsInBackground())
            WallClock::Skip(Math::RoundLong(seconds * 1000));
        // Zero is tested first, since it cannot be a divisor. With 3, the frames whose count is a
        // multiple of 3 are drawn.
        game.Frame(seconds, drawsOneFrameIn > 0 && Time::FrameCount() % drawsOneFrameIn == 0);
        if (afterFrame)
            afterFrame();
        secondsRun += seconds;
        ThrowLoggedFault();
        if (framesBeforeKill && --*framesBeforeKill <= 0)
            KillAfter(0);
    }
}

void Driver::KillAfter(int frames)
{
    if (frames > 0) {
        framesBeforeKill = frames;
        return;
    }
    // SIGKILL cannot be caught and runs no destructors, so output still in buffers would be lost.
    std::cout.flush();
    std::fflush(nullptr);
    raise(SIGKILL);
}

void Driver::RunSeconds(float seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& holds, float seconds)
{
    // Frame times do not add up exactly: fifty frames of 0.02f come to slightly less than 1
    // second, and without the slack a 51st would run.
    constexpr double kRoundingSlack = 1e-4;
    Game();
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes to hold in the last frame still counts.
    for (const double end = secondsRun + seconds - kRoundingSlack; !holds(); RunFrames()) {
        if (secondsRun >= end)
            return false;
    }
    return true;
}

Vec2 Driver::Locate(std::string_view place)
{
    Game();
    if (const std::optional<Vec2> point = ParseCoordinates(place))
        return *point;
    const std::vector<Ref<Node>> found = Sight::Find(place);
    if (found.empty())
        throw Error(Sight::ExplainAbsence(place));
    return Sight::ScreenRect(*found[0]).Center();
}

Vec2 Driver::Reach(std::string_view place)
{
    Game();
    if (const std::optional<Vec2> point = ParseCoordinates(place))
        return *point;
    if (place == "pointed")
        return Pointed();

    std::optional<Vec2> point;
    const auto hasComeToRest = [&] {
        // The first call has no earlier point to compare with, so at least one frame passes before
        // a named object counts as resting.
        const std::optional<Vec2> before = std::exchange(point, FirstReachable(place));
        return before && point && Distance(*before, *point) < kRestingPixelsPerFrame;
    };
    RunUntil(hasComeToRest, kPatienceSeconds);
    // Something still moving when the patience runs out is taken where it was last seen.
    if (point)
        return *point;
    // Throws if the object is absent; otherwise it is there but obstructed, and the next line says
    // by what.
    Locate(place);
    throw Error(std::string(place) + " " + Sight::Obstacle(Sight::Find(place)[0]).value());
}

Vec2 Driver::Pointed()
{
    constexpr const char* kHand = "overlay/hand";
    constexpr float kLongestFightSeconds = 60;
    if (!RunUntil([] { return !Sight::Find(kHand).empty(); }, kLongestFightSeconds))
        throw Error("the tutorial's hand does not appear");
    return Sight::Find(kHand)[0]->Position();
}

void Driver::Down(Vec2 point)
{
    Game();
    Input::Press(Input::kMouseFinger, finger = point);
    RunFrames();
}

void Driver::MoveTo(Vec2 point, float seconds)
{
    Game();
    const Vec2 from = finger;
    // At least one step, so 0 seconds jumps straight to the point instead of dividing by zero. The
    // last step lands exactly on it.
    const int frames = std::max(Math::RoundInt(seconds * static_cast<float>(Time::TargetFrameRate())), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        finger = Math::Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Move(Input::kMouseFinger, finger);
        RunFrames();
    }
}

void Driver::Up()
{
    Game();
    Input::Release(Input::kMouseFinger, finger);
    RunFrames();
}

void Driver::Tap(Vec2 point)
{
    Down(point);
    Up();
}

void Driver::Pinch(Vec2 centre, float factor)
{
    constexpr float kWidestReach = 200;
    constexpr int kFrames = 10;
    // Reach is each finger's distance from the centre, at most 200: a factor of 2 goes from 100 to
    // 200, a factor of 0.5 from 200 to 100.
    const float from = factor > 1 ? kWidestReach / factor : kWidestReach;
    const auto feedBoth = [&](void (*feed)(int, Vec2), float reach) {
        feed(1, centre - Vec2{reach, 0});
        feed(2, centre + Vec2{reach, 0});
        RunFrames();
    };
    Game();
    feedBoth(Input::Press, from);
    for (int frame = 1; frame <= kFrames; ++frame)
        feedBoth(Input::Move, Math::Lerp(from, from * factor, static_cast<float>(frame) / kFrames));
    feedBoth(Input::Release, from * factor);
}

void Driver::Monkey(int touches)
{
    Game();
    for (int i = 0; i < touches; ++i) {
        const Vec2 point = RandomPoint();
        // The upper bound is exclusive, which gives 3% pinches, 12% drags, 5% holds and 80% plain
        // taps.
        const int percentile = monkey.Between(0, 100);
        if (percentile < 3) {
            Pinch(point, monkey.Between(0.4f, 2.5f));
        } else {
            Down(point);
            if (percentile < 15)
                MoveTo(RandomPoint(), kGestureSeconds);
            else if (percentile < 20)
                RunSeconds(monkey.Between(0.0f, 1.0f));
            Up();
        }
        RunFrames(monkey.Between(0, 12));
    }
}

Vec2 Driver::RandomPoint()
{
    const std::vector<Ref<Node>> touchables = Sight::Touchables();
    // One point in five is anywhere on the screen, as are all when nothing takes a touch.
    if (touchables.empty() || monkey.Between(0, 5) == 0)
        return Screen::Size() * Vec2{monkey.Between(0.0f, 1.0f), monkey.Between(0.0f, 1.0f)};
    return Sight::ScreenRect(*touchables[monkey.Between(0, static_cast<int>(touchables.size()))]).Center();
}

void Driver::ThrowLoggedFault()
{
    // Cleared even when faults are not thrown, so that an old one does not surface once
    // failsOnLoggedFaults is turned on.
    const std::string fault = std::exchange(loggedFault, "");
    if (failsOnLoggedFaults && !fault.empty())
        throw Error(fault);
}
