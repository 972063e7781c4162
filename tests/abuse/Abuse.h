#pragma once

#include "engine/core/Random.h"

#include <functional>
#include <string>
#include <vector>

class Driver;

// Long runs that play the game roughly, in the test build, to find what no script thinks of. Each prints its figures
// and its findings, and answers whether it found none.
namespace Abuse {

// Of the runs' prepared saves, the first two are files among the playtests'; the late one is made from the tables.
enum class Stage { Early, Middle, Late };
constexpr int kStages = 3;
const char* NameOf(Stage stage);
void ApplyStage(Stage stage, const std::string& dataFolder);

// Runs the jobs 0 to `jobs` - 1 in `processes` processes of their own, each taking every so many. False when a job
// answered false or a process died.
bool RunInProcesses(int jobs, int processes, const std::function<bool(int job)>& work);

// Backgrounding with time passing, a jump of the clock either way, or a restart.
void Unsettle(Driver& driver, RandomSource& dice);

// The faults of the saved records and of the live balances.
std::vector<std::string> Faults(Driver& driver);

struct TouchRun {
    int touches = 0;
    int touchesPerSeed = 5000;
    // Between the checks.
    int burst = 250;
    int firstSeed = 1;
    // For the pictures of what went wrong.
    std::string shots = "shots";
};
bool RunTouches(const TouchRun& run, int processes);
bool RunKills(int kills, int killsPerLine, int processes);
// The game killed at every `step`th frame of each window of tests/play/windows, in which a reward has been paid for or
// won and not yet received; after each kill it must come back with all of it, once.
bool RunWindowKills(int step, int processes);
bool RunSoak(double hours, double sampleMinutes, int drawsOneFrameIn);

} // namespace Abuse
