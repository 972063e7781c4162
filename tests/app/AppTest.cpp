/*
 * Checks that an app can stand still, be destroyed, fail to start and be built again within one
 * process, and that the pacer keeps to a steady grid of due times.
 */
#include "app/App.h"

#include "app/FramePacer.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(AppTest, StandsStillInTheBackgroundAndStartsAfreshAfterAFailure)
{
    const TempFolder folder;
    const AppOptions options{.dataFolder = folder.Path(), .scene = "Fixtures/Island", .isHeadless = true};
    {
        // The inner block destroys this app before the next one is built on the same folder, where
        // the preference must still be found.
        App app(options);
        app.Frame(0.1f);
        app.SetInBackground(true);
        app.Frame(0.1f);
        EXPECT_EQ(Time::FrameCount(), 1);
        Services::Prefs().SetString("kept", "yes");
    }
    EXPECT_EQ(World::Root().ChildCount(), 0);
    EXPECT_THROW(App({.dataFolder = folder.Path(), .scene = "nowhere", .isHeadless = true}), Error);

    const App again(options);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Services::Prefs().GetString("kept", ""), "yes");
}

TEST(FramePacerTest, HoldsTheRateThroughLateFramesButDoesNotRaceAfterAStall)
{
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.NextDue(start + 3ms, 50), start + 20ms);
    // At 50 frames a second the grid is 20 ms: the frame due at 40 stays due at 40 though it is
    // late, and the next is due at 60, not 70.
    EXPECT_EQ(pacer.NextDue(start + 47ms, 50), start + 40ms);
    EXPECT_EQ(pacer.NextDue(start + 50ms, 50), start + 60ms);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 60ms), 0.06f);

    // After the stall the grid starts again from now, and the frame's time is cut to 0.1 s instead
    // of 4.94.
    EXPECT_EQ(pacer.NextDue(start + 5s, 50), start + 5s);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 5s), 0.1f);
    EXPECT_EQ(pacer.NextDue(start + 5003ms, 25), start + 5040ms);
}

} // namespace
