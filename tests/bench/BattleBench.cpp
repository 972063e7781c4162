#include "bench/Bench.h"
#include "bench/Fight.h"
#include "engine/render/Rendering.h"
#include "game/rules/Global.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

// From the opening until the armies are well engaged.
constexpr int kMeasuredSteps = 450;
constexpr int kRounds = 5;

// Whole frames of the game, from the opening to the decision.
void MeasureRealTimeFactor()
{
    Fight fight;
    fight.Open(100);
    int frames = 0;
    const double milliseconds = Bench::Milliseconds(1, [&] {
        for (; Fight::IsOn(); frames++)
            fight.driver.RunFrames();
    });
    Bench::Report("battle_realtime", frames * Game::kBattleStep * 1000 / milliseconds, "times real time");
}

double StepMilliseconds(Fight& fight, int unitsPerSide)
{
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; round++) {
        fight.Open(unitsPerSide);
        int steps = 0;
        const double milliseconds = Bench::Milliseconds(1, [&] {
            for (; steps < kMeasuredSteps && Fight::IsOn(); steps++)
                Game::battleMgr->Tick(Game::kBattleStep);
        });
        rounds.push_back(milliseconds / steps);
        // Lets the sounds end and the arrows land.
        Game::battleMgr->Flee();
        fight.driver.RunSeconds(Global::showCelebrateTime * 2);
    }
    return std::ranges::min(rounds);
}

void MeasureStepGrowth()
{
    Fight fight;
    const double small = StepMilliseconds(fight, 40);
    const double large = StepMilliseconds(fight, 160);
    Bench::Report("step of 40 a side", small, "ms");
    Bench::Report("step of 160 a side", large, "ms");
    Bench::Report("step_growth", large / small);
}

// The most of any frame of the fight after the first, which brings its sheets in. Every frame is drawn, as in play, so
// that the texture pages keep what the last seconds drew.
void CountDrawCalls()
{
    constexpr int kMostDrawCalls = 40;
    Fight fight;
    fight.driver.drawsOneFrameIn = 1;
    fight.Open(160);
    Fight::LookAtTheFront();
    fight.driver.RunFrames();
    Bench::Report("draw calls of the first frame", Rendering::DrawCallCount());
    int most = 0;
    while (Fight::IsOn()) {
        fight.driver.RunFrames();
        most = std::max(most, Rendering::DrawCallCount());
    }
    Bench::Report("draw_calls", most, "", fmt::format("at most {}", kMostDrawCalls));
    Bench::Report("battle peak memory", Bench::PeakMegabytes(), "MB");
}

const Bench realTime("battle_realtime", MeasureRealTimeFactor);
const Bench stepGrowth("battle step_growth", MeasureStepGrowth);
const Bench drawCalls("battle draw_calls", CountDrawCalls);

} // namespace
