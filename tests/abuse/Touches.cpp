/*
 * Splits a wanted number of touches into seeds, plays each seed on its own temporary data folder
 * and prints one line for each. The seed number picks the stage of the save and feeds both the
 * driver and the dice, so the number in a printed line is what a repeat needs. After each burst
 * the game must show no fault and find its way back to the map or the city before it is unsettled
 * for the next one.
 */
#include "abuse/Abuse.h"
#include "abuse/WayBack.h"
#include "engine/core/Strings.h"
#include "play/Driver.h"
#include "support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

// Plays one seed from one save, and says what went wrong, if anything did, with a picture of it in `shots`.
std::string PlaySeed(int seed, int touches, int burst, const std::string& shots)
{
    const Abuse::Stage stage = static_cast<Abuse::Stage>(seed % Abuse::kStages);
    const TempFolder folder;
    Abuse::ApplyStage(stage, folder.Path());
    Driver driver({.dataFolder = folder.Path()}, seed);
    RandomSource dice(seed);
    int done = 0;
    try {
        // Only whole bursts are played: 100 touches in bursts of 30 make 120. `done` grows after a
        // burst has passed its checks, which is why the report below adds `burst` to it.
        for (; done < touches; done += burst) {
            driver.Monkey(burst);
            std::vector<std::string> faults = Abuse::Faults(driver);
            if (const std::optional<std::string> stuck = FindWayBack(driver))
                faults.push_back(*stuck);
            if (!faults.empty()) {
                const std::string picture = Format("{0}/seed-{1}.png", shots, seed);
                driver.Game().Screenshot(picture);
                return Format("after {0} touches: {1} ({2})", done + burst, Join(faults, "; "), picture);
            }
            Abuse::Unsettle(driver, dice);
        }
        driver.Stop();
    } catch (const std::exception& failure) {
        return Format("after {0} touches: {1}", done, failure.what());
    }
    return "";
}

} // namespace

bool Abuse::RunTouches(const TouchRun& run, int processes)
{
    const auto start = std::chrono::steady_clock::now();
    // Rounds up, and the last seed plays in full too: 1000 touches at 300 a seed make 4 seeds,
    // reported as 1200 touches.
    const int seeds = (run.touches + run.touchesPerSeed - 1) / run.touchesPerSeed;
    std::filesystem::create_directories(run.shots);
    const bool isSound = RunInProcesses(seeds, processes, [&](int job) {
        const int seed = run.firstSeed + job;
        const std::string fault = PlaySeed(seed, run.touchesPerSeed, run.burst, run.shots);
        std::ostringstream line;
        line << "seed " << seed << " (" << NameOf(static_cast<Stage>(seed % kStages))
             << "): " << (fault.empty() ? "sound" : fault) << "\n";
        std::cout << line.str() << std::flush;
        return fault.empty();
    });
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    std::cout << Format("{0} touches over {1} seeds in {2} s: {3}\n", seeds * run.touchesPerSeed, seeds,
                        Math::RoundInt(static_cast<float>(taken.count())), isSound ? "no fault" : "FAULTS");
    return isSound;
}
