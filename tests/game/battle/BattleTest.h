#pragma once

#include "engine/scene/Binder.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/MsgEventDefine.h"
#include "support/Arena.h"
#include "support/GameTest.h"

#include <algorithm>

// Stands for the player who closes the page of a box's reward.
class BoxCollector : public Component {
public:
    void Bind(Binder& bind) override { BIND_HANDLERS(MsgBattleUnitBoxDeath); }

    int collected = 0;

private:
    void OnCreate() override { Game::msgCenter->AddMessage(this, MsgEventDefine::MsgBattleUnitBoxDeath); }
    void MsgBattleUnitBoxDeath() { isPageOpen = true; }

    void Update() override
    {
        if (!std::exchange(isPageOpen, false))
            return;
        collected++;
        Game::battleMgr->isExsitBoxUnits = false;
        Game::battleMgr->SetIsPaused(false);
    }

    bool isPageOpen = false;
};

// For tests of fights: the running game with an arena.
class BattleTest : public GameTest {
protected:
    // Has much health and no defence, and neither walks nor hurts.
    static constexpr int kDummy = 1001;
    static constexpr float kDummyHp = 10'000;

    void SetUp() override
    {
        GameTest::SetUp();
        SetUpArena();
    }

    void StartAfresh(int seed = 1)
    {
        Restart();
        SetUpArena(seed);
    }

    // Change it before the first unit of the kind is made.
    static SoldiersCfg& Row(int id) { return SoldiersCfgMgr::Instance().Dict().At(id); }

    static void DefineDummy()
    {
        SoldiersCfg& row = Row(kDummy);
        row.hp = static_cast<int>(kDummyHp);
        row.att = row.def = 0;
        row.moveSpeed = 0;
        row.attBack = 100;
    }

    // Relative to the middle of the enemy's island.
    UnitPtr Place(Ref<Platform> island, int id, Vec2 offset)
    {
        UnitPtr unit = Arena::Muster(island, id);
        unit->SetPosition(arena->enemy->node->Position() + offset);
        return unit;
    }

    void RunSeconds(float seconds) { RunFrames(Math::RoundInt(seconds / kFrame)); }

    bool RunUntil(const std::function<bool()>& holds, float seconds = 60)
    {
        for (float run = 0; run < seconds && !holds(); run += kFrame)
            RunFrames();
        return holds();
    }

    std::optional<bool> RunToResult(float seconds = 120)
    {
        RunUntil([this] { return arena->result.has_value(); }, seconds);
        return arena->result;
    }

    static BattleMgr& Battle() { return *Game::battleMgr; }
    static int Garrison(Ref<Platform> island) { return island->GetBattleUnitsCount(false); }

    static int CountFighting(bool isPlayer, int id)
    {
        return static_cast<int>(std::ranges::count(Battle().GetAllBattleUnit(isPlayer), id, &BattleUnit::GetId));
    }

    std::optional<Arena> arena;
    Ref<BoxCollector> boxes;

private:
    void SetUpArena(int seed = 1)
    {
        Random::Seed(seed);
        arena.emplace();
        boxes = Node::Create("collector")->Add<BoxCollector>();
    }
};
