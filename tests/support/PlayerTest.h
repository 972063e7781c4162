#pragma once

#include "game/data/User.h"
#include "game/frame/Game.h"
#include "support/SceneTest.h"
#include "support/TestServices.h"

// For tests of the rules: a new player with a store of their own, the shipped tables and a message bus, but no screens.
class PlayerTest : public SceneTest {
protected:
    PlayerTest();

    // Forgets whatever was not saved, and loads the player again. Rows that the test has changed stay changed.
    void Restart();

    TestServices services;

private:
    std::unique_ptr<User> user;
};
