#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

// For tests of nodes and components that need frames but not the game.
class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    void TearDown() override { World::Quit(); }

    static void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(kFrame);
            World::Step();
        }
    }
};
