#pragma once

#include "play/Driver.h"
#include "play/Script.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

// For tests of the whole game. It starts, without a window and in a folder of its own, when it is first needed:
//
//     Play("save rich\n until visible HomePage");
//     Game::uiMgr->ShowDialog(PageType::BankPage);
//     Play("tap BankPage/collect");
//     EXPECT_EQ(Game::user->Gold(), 1200);
class WholeGameTest : public testing::Test {
protected:
    // The tests' own listener fails on those, unless a LogSpy waits for them.
    WholeGameTest() { driver.failsOnLoggedFaults = false; }

    // Lines of a playtest script. One that fails ends the test.
    void Play(const std::string& lines)
    {
        std::istringstream stream(lines);
        script.Run(stream, "script");
    }

    void RunFrames(int count = 1) { driver.RunFrames(count); }
    void RunSeconds(float seconds) { driver.RunSeconds(seconds); }

    // Runs frames until the condition holds, with a real pause after each: an outside server answers in real time,
    // however fast the game's clock runs. False when that takes more than a few real seconds.
    bool RunUntilAnswered(const std::function<bool()>& holds)
    {
        constexpr int kMostFrames = 2000;
        constexpr std::chrono::milliseconds kPause{5};
        for (int frame = 0; frame < kMostFrames && !holds(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(kPause);
        }
        return holds();
    }

    void Restart()
    {
        driver.Stop();
        driver.Game();
    }

    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path()}, 1};
    // What `dump`, `print` and `shot` have written.
    std::ostringstream output;
    Script script{driver, output, folder / "shots"};
};
