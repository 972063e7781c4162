#include "abuse/Abuse.h"
#include "abuse/Records.h"
#include "device/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"
#include "support/ShippedTables.h"
#include "support/TempFolder.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

constexpr int kScriptLines = 400;
constexpr int kMostMsBeforeKill = 6000;
constexpr float kComeBackSeconds = 60;

// Random touches with backgrounding, clock jumps and quits between them, more than a run lives to play.
std::string RandomScript(RandomSource& dice)
{
    std::ostringstream script;
    for (int line = 0; line < kScriptLines; ++line) {
        const int percentile = dice.Between(0, 100);
        if (percentile < 8)
            script << "background\nskip " << dice.Between(1, 48) << "h\nforeground\n";
        else if (percentile < 14)
            script << "skip " << dice.Between(-24, 72) << "h\n";
        else if (percentile < 17)
            script << "restart\n";
        else
            script << "monkey " << dice.Between(5, 60) << "\n";
    }
    return script.str();
}

// The playtest program on that folder, with its output in `log`.
pid_t StartGame(const std::string& script, const std::string& dataFolder, int seed, const std::string& log)
{
    const std::string program = Files::ProgramFolder() + "/playtest";
    const std::string seedText = ToText(seed);
    const std::string shots = dataFolder + "-shots";
    std::vector<const char*> arguments{program.c_str(), script.c_str(),   "--data-dir", dataFolder.c_str(),
                                       "--seed",        seedText.c_str(), "--out",      shots.c_str(),
                                       nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t game = 0;
    const int failure =
        posix_spawn(&game, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error(program + " cannot be started");
    return game;
}

// Kills it at a random moment; a fault when it ended before.
std::string KillAtRandom(pid_t game, RandomSource& dice, const std::string& log)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(dice.Between(0, kMostMsBeforeKill)));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return "";
    return "the game ended before the kill: " + Files::Read(log).value_or("");
}

// Reads the store as the kill left it, before a game can set anything aside, then starts the game on it.
std::vector<std::string> CheckRestart(const std::string& dataFolder, int seed, Records::Progress& progress)
{
    const Records::Progress before = progress;
    std::vector<std::string> faults;
    {
        const Services services(dataFolder, Services::Mode::Headless);
        LoadShippedTables();
        faults = Records::Faults(progress, &before);
    }
    Driver driver({.dataFolder = dataFolder}, seed);
    const bool comesBack = driver.RunUntil(
        [] {
            return Game::uiMgr &&
                   (Game::uiMgr->IsPageShow(PageType::HomePage) || Game::uiMgr->IsPageShow(PageType::MainCityPage));
        },
        kComeBackSeconds);
    if (!comesBack)
        faults.push_back("after a restart neither the map nor the city shows");
    else if (Game::user->StageGroup() != progress.stageGroup)
        faults.push_back(
            Format("the game plays group {0} of saved {1}", Game::user->StageGroup(), progress.stageGroup));
    driver.Stop();
    return faults;
}

// One data folder through kills and restarts, from one save.
bool KillLine(int line, int kills)
{
    const Abuse::Stage stage = static_cast<Abuse::Stage>(line % Abuse::kStages);
    const TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = folder / "play.play";
    const std::string log = folder / "log";
    Abuse::ApplyStage(stage, data);
    RandomSource dice(line + 1);
    Records::Progress progress;
    for (int kill = 1; kill <= kills; ++kill) {
        std::vector<std::string> faults;
        try {
            Files::Write(script, RandomScript(dice));
            const std::string early = KillAtRandom(StartGame(script, data, dice.Between(1, 1'000'000), log), dice, log);
            if (!early.empty())
                faults.push_back(early);
            for (std::string& fault : CheckRestart(data, line + 1, progress))
                faults.push_back(std::move(fault));
        } catch (const std::exception& failure) {
            faults.emplace_back(failure.what());
        }
        if (!faults.empty()) {
            std::cout << Format("line {0} ({1}), kill {2}: {3}\n", line, Abuse::NameOf(stage), kill, Join(faults, "; "))
                      << std::flush;
            return false;
        }
    }
    std::cout << Format("line {0} ({1}): {2} kills, sound; at group {3}, castle level {4}\n", line,
                        Abuse::NameOf(stage), kills, progress.stageGroup, progress.castleLevel)
              << std::flush;
    return true;
}

} // namespace

bool Abuse::RunKills(int kills, int killsPerLine, int processes)
{
    const auto start = std::chrono::steady_clock::now();
    const int lines = (kills + killsPerLine - 1) / killsPerLine;
    const bool isSound = RunInProcesses(lines, processes, [&](int line) { return KillLine(line, killsPerLine); });
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    std::cout << Format("{0} kills over {1} data folders in {2} s: {3}\n", lines * killsPerLine, lines,
                        Math::RoundInt(static_cast<float>(taken.count())), isSound ? "no fault" : "FAULTS");
    return isSound;
}
