/*
 * Common ground for the long rough runs: it puts a prepared save into a data folder, spreads jobs
 * over forked processes, disturbs a running game and gathers what is wrong with it. A child
 * process reports only through its exit code and its printed text, so nothing a job changes in
 * memory reaches the parent.
 */
#include "abuse/Abuse.h"

#include "abuse/LateSave.h"
#include "abuse/Records.h"
#include "device/Json.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "play/Driver.h"
#include "play/Saves.h"
#include "play/Script.h"
#include "support/ShippedTables.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <optional>

namespace {

constexpr std::int64_t kMinuteMs = 60'000;
constexpr int kDayMinutes = 24 * 60;

} // namespace

const char* Abuse::NameOf(Stage stage)
{
    // In the order of Stage, whose value is the index.
    constexpr const char* kNames[] = {"early", "middle", "late"};
    return kNames[static_cast<int>(stage)];
}

void Abuse::ApplyStage(Stage stage, const std::string& dataFolder)
{
    // Has no entry for Late, so the test below must come before the lookup.
    constexpr const char* kSaveFiles[] = {"first-island-won", "middle"};
    if (stage != Stage::Late) {
        ApplySave(Script::Folder() + "/saves/" + kSaveFiles[static_cast<int>(stage)] + ".json", dataFolder);
        return;
    }
    // Made once for the process.
    static const Json late = [] {
        // The save is made from these tables, so they have to be loaded first.
        LoadShippedTables();
        return MakeLateSave();
    }();
    ApplySave(late, "the late save", dataFolder);
}

bool Abuse::RunInProcesses(int jobs, int processes, const std::function<bool(int job)>& work)
{
    // Text still in the buffer would be copied into each child and printed again from there.
    std::cout.flush();
    std::vector<pid_t> children;
    for (int process = 0; process < processes; ++process) {
        const pid_t child = fork();
        if (child == 0) {
            bool isSound = true;
            // With 7 jobs and 3 processes, the first takes 0, 3 and 6, the second 1 and 4, the
            // third 2 and 5.
            for (int job = process; job < jobs; job += processes)
                isSound = work(job) && isSound;
            std::cout.flush();
            // Leaves without the exit handlers and static destructors that the child inherited
            // from its parent. It doesn't flush the streams either, hence the flush above.
            _exit(isSound ? 0 : 1);
        }
        children.push_back(child);
    }
    bool isSound = true;
    for (const pid_t child : children) {
        int status = 0;
        // Every child is waited for, even after a failure, so none is left running or unreaped.
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            isSound = false;
            if (WIFSIGNALED(status))
                std::cout << "a process died of signal " << WTERMSIG(status) << std::endl;
        }
    }
    return isSound;
}

void Abuse::Unsettle(Driver& driver, RandomSource& dice)
{
    // One draw picks the disturbance: below 15 a spell in the background, 15 to 24 a clock jump,
    // 25 to 29 a stop, and from 30 nothing.
    const int percentile = dice.Between(0, 100);
    if (percentile < 15) {
        driver.Game().SetInBackground(true);
        // Frames run after each switch, so the game takes in the background state before the clock
        // moves, and its return before the caller goes on.
        driver.RunFrames();
        WallClock::Skip(dice.Between(1, 3 * kDayMinutes) * kMinuteMs);
        driver.Game().SetInBackground(false);
        driver.RunFrames();
    } else if (percentile < 25) {
        // Here the clock jumps with no background switch around it, by up to two days back or
        // three forward.
        WallClock::Skip(dice.Between(-2 * kDayMinutes, 3 * kDayMinutes) * kMinuteMs);
    } else if (percentile < 30) {
        driver.Stop();
    }
}

std::vector<std::string> Abuse::Faults(Driver& driver)
{
    driver.Game();
    Records::Progress progress;
    std::vector<std::string> faults = Records::Faults(progress);
    // With no user there are no live balances, and the records alone are judged.
    if (Game::user) {
        for (const auto& [name, balance] : {std::pair{"gold", Game::user->Gold()},
                                            {"wood", Game::user->Wood()},
                                            {"diamonds", Game::user->Diamond()},
                                            {"medals", Game::user->Medal()}}) {
            if (balance < 0)
                faults.push_back(Format("the live {0} is {1}", name, balance));
        }
    }
    return faults;
}
