#pragma once

#include "app/App.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <vector>

class Node;

// Plays the real game without a window, on a virtual clock, through the touch path that a player uses. The game
// starts when it is first needed. Whatever goes wrong is thrown as an Error.
class Driver : public Object {
public:
    Driver(AppOptions options, std::uint64_t seed);
    ~Driver() override;

    App& Game();
    bool IsRunning() const { return app.has_value(); }
    // Quits the game as the player would; its next use starts it again.
    void Stop();
    void SetWindowSize(Vec2 pixels);

    void RunFrames(int count = 1);
    // Kills this process with SIGKILL once that many more frames have run, as a power loss would: nothing after the
    // last frame's commit reaches the store.
    void KillAfter(int frames);
    void RunSeconds(float seconds);
    // False when the condition does not come to hold within that many seconds of the game.
    bool RunUntil(const std::function<bool()>& holds, float seconds);
    // Of the game, since the driver was made.
    double SecondsRun() const { return secondsRun; }

    // The screen position of a name or of coordinates, as scripts write them.
    Vec2 Locate(std::string_view place);
    // The same for putting a finger there: it gives a named object a moment to come to rest within reach.
    Vec2 Reach(std::string_view place);

    // How long a finger takes over each leg of a drag, unless told otherwise.
    static constexpr float kDragLegSeconds = 0.3f;

    Vec2 Finger() const { return finger; }
    void Down(Vec2 point);
    void MoveTo(Vec2 point, float seconds);
    void Up();
    void Tap(Vec2 point);
    // Two fingers whose distance changes by that factor.
    void Pinch(Vec2 centre, float factor);
    // Random taps, mostly on things that take them, and now and then a drag, a hold or a pinch.
    void Monkey(int touches);

    // For the next start.
    AppOptions options;
    // Off unless asked for, since a guide keeps the finger from all but its target.
    bool playsTutorial = false;
    // Called as each of the game's frames returns.
    std::function<void()> afterFrame;
    // Draws one frame in so many, so that what is shown is loaded as in play; 0 draws none.
    int drawsOneFrameIn = 0;
    // Whether a logged exception or missing asset is thrown from the frame in which it happens.
    bool failsOnLoggedFaults = true;

private:
    void ThrowLoggedFault();
    // Waits for the tutorial's hand.
    Vec2 Pointed();
    Vec2 RandomPoint();

    std::optional<int> framesBeforeKill;
    std::optional<App> app;
    std::optional<Vec2> windowSize;
    Vec2 finger;
    double secondsRun = 0;
    std::string loggedFault;
    RandomSource monkey;
};
