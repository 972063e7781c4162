/*
 * Takes a test from the home page to the choice of levels and starts levels by number. Running and
 * At need a level begun with Start.
 */
#pragma once

#include "game/castle/Castle.h"
#include "game/castle/GameMgr.h"
#include "game/castle/Level.h"
#include "game/frame/Game.h"
#include "support/WholeGameTest.h"

// The whole game, switched to the castle mode's choice of levels.
class CastleModeTest : public WholeGameTest {
protected:
    void SetUp() override { Enter(); }

    // Apart from SetUp so that a test can come back here after a restart.
    void Enter()
    {
        Play("until visible HomePage");
        Game::gameMgr->ShowOcupyBattle();
        RunFrames(2);
    }

    void Start(int level)
    {
        castle::GameMgr::Instance->StartLevel(1, level);
        RunFrames();
    }

    static castle::Level& Running() { return *castle::GameMgr::Instance->levelInstance; }
    static Ref<castle::Castle> At(const char* name) { return Running().node->Find(name)->Get<castle::Castle>(); }
};
