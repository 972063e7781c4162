#include "bench/Bench.h"
#include "engine/render/Rendering.h"
#include "game/map/SceneCameraController.h"
#include "play/Driver.h"
#include "support/Arena.h"
#include "support/TempFolder.h"

namespace {

constexpr float kStartUpSeconds = 10;
constexpr float kGateHp = 1500;
// From the opening until the armies are well engaged.
constexpr int kMeasuredSteps = 450;
constexpr int kRounds = 5;

// The whole game, in which fights of any size can be opened.
class Stage {
public:
    Stage() { driver.RunSeconds(kStartUpSeconds); }

    // Every kind of soldier and five heroes against every kind of monster.
    void OpenFight(int unitsPerSide)
    {
        constexpr int kHeroCount = Global::fightingHeroMaxCount;
        arena.emplace();
        Arena::MusterMixed(arena->home, Arena::kHeroes, kHeroCount);
        Arena::MusterMixed(arena->home, Arena::kSoldiers, unitsPerSide - kHeroCount);
        Arena::MusterMixed(arena->enemy, Arena::kMonsters, unitsPerSide);
        arena->Start(kGateHp * static_cast<float>(unitsPerSide) / 100);
    }

    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path()}, 1};
    std::optional<Arena> arena;
};

bool IsFighting()
{
    return Global::GameStatus == GAMESTATUS::FIGHTING;
}

// Whole frames of the game, from the opening to the decision.
void MeasureRealTimeFactor()
{
    Stage stage;
    stage.OpenFight(100);
    int frames = 0;
    const double milliseconds = Bench::Milliseconds(1, [&] {
        for (; IsFighting(); frames++)
            stage.driver.RunFrames();
    });
    Bench::Report("battle_realtime", frames * Game::kBattleStep * 1000 / milliseconds, "times real time");
}

double StepMilliseconds(Stage& stage, int unitsPerSide)
{
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; round++) {
        stage.OpenFight(unitsPerSide);
        int steps = 0;
        const double milliseconds = Bench::Milliseconds(1, [&] {
            for (; steps < kMeasuredSteps && IsFighting(); steps++)
                Game::battleMgr->Tick(Game::kBattleStep);
        });
        rounds.push_back(milliseconds / steps);
        // Lets the sounds end and the arrows land.
        Game::battleMgr->Flee();
        stage.driver.RunSeconds(Global::showCelebrateTime * 2);
    }
    return std::ranges::min(rounds);
}

void MeasureStepGrowth()
{
    Stage stage;
    const double small = StepMilliseconds(stage, 40);
    const double large = StepMilliseconds(stage, 160);
    Bench::Report("step of 40 a side", small, "ms");
    Bench::Report("step of 160 a side", large, "ms");
    Bench::Report("step_growth", large / small);
}

// The most of any second of the fight.
void CountDrawCalls()
{
    Stage stage;
    stage.OpenFight(160);
    const Vec2 bridge = Game::battleMgr->GetGuideHeroSkillPos();
    Game::sceneCameraControl->MoveToPosition(bridge.x, bridge.y, 0, nullptr, true);
    int most = 0;
    while (IsFighting()) {
        stage.driver.RunSeconds(1);
        Rendering::DrawFrame();
        most = std::max(most, Rendering::DrawCallCount());
    }
    Bench::Report("draw_calls", most);
    Bench::Report("battle peak memory", Bench::PeakMegabytes(), "MB");
}

const Bench realTime("battle_realtime", MeasureRealTimeFactor);
const Bench stepGrowth("battle step_growth", MeasureStepGrowth);
const Bench drawCalls("battle draw_calls", CountDrawCalls);

} // namespace
