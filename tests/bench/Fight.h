#pragma once

#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "play/Driver.h"
#include "support/Arena.h"
#include "support/TempFolder.h"

// The whole game, in which fights of any size can be staged.
class Fight {
public:
    static constexpr float kStartUpSeconds = 10;
    static constexpr float kGateHp = 1500;

    Fight() { driver.RunSeconds(kStartUpSeconds); }

    // Every kind of soldier and five heroes against every kind of monster.
    void Open(int unitsPerSide)
    {
        constexpr int kHeroCount = Global::fightingHeroMaxCount;
        arena.emplace();
        Arena::MusterMixed(arena->home, Arena::kHeroes, kHeroCount);
        Arena::MusterMixed(arena->home, Arena::kSoldiers, unitsPerSide - kHeroCount);
        Arena::MusterMixed(arena->enemy, Arena::kMonsters, unitsPerSide);
        arena->Start(kGateHp * static_cast<float>(unitsPerSide) / 100);
    }

    // Where the armies meet.
    static void LookAtTheFront()
    {
        const Vec2 bridge = Game::battleMgr->GetGuideHeroSkillPos();
        Game::sceneCameraControl->MoveToPosition(bridge.x, bridge.y, 0, nullptr, true);
    }

    static bool IsOn() { return Global::GameStatus == GAMESTATUS::FIGHTING; }

    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path()}, 1};
    std::optional<Arena> arena;
};
