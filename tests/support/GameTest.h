#pragma once

#include "support/SceneTest.h"
#include "support/TestServices.h"

// For tests that need the real managers: the game's root with the shipped tables and a loaded player, but no page on
// show. Nothing is drawn.
class GameTest : public SceneTest {
protected:
    static constexpr const char* kPlayerId = "player";

    void SetUp() override { StartGame(); }
    // Quits, and starts again on the same data folder with this settings.ini.
    void Restart(const std::string& settings = "");
    // Frames with the services' answers and the commit.
    void RunFrames(int count = 1);

    // The texts of the floating tips on show.
    static std::vector<std::string> ShownTips();

    TestServices services;

private:
    static void StartGame();
};
