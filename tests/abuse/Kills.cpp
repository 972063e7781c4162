#include "abuse/Abuse.h"
#include "abuse/Records.h"
#include "device/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"
#include "play/Script.h"
#include "support/ShippedTables.h"
#include "support/TempFolder.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

constexpr int kScriptLines = 400;
constexpr int kMostMsBeforeKill = 6000;
constexpr float kComeBackSeconds = 60;

// Random touches with backgrounding, clock jumps and quits between them, more than a run lives to play.
// Whether the game started again shows its map or its city in time.
bool ComesBack(Driver& driver)
{
    return driver.RunUntil(
        [] {
            return Game::uiMgr &&
                   (Game::uiMgr->IsPageShow(PageType::HomePage) || Game::uiMgr->IsPageShow(PageType::MainCityPage));
        },
        kComeBackSeconds);
}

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
    const bool comesBack = ComesBack(driver);
    if (!comesBack)
        faults.push_back("after a restart neither the map nor the city shows");
    else if (Game::user->StageGroup() != progress.stageGroup)
        faults.push_back(
            Format("the game plays group {0} of saved {1}", Game::user->StageGroup(), progress.stageGroup));
    else if (Game::user->OwedCount() > 0)
        faults.push_back(Format("after a restart {0} rewards are still owed", Game::user->OwedCount()));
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

// ---- The windows in which a reward is paid for or won, and not yet received

// In a window's script, where the kill is put.
constexpr const char* kWindowMark = "# window";
// After the window's lines: until the last reward has landed, and a little longer.
constexpr const char* kWindowEnd = "until landings 0 within 30\nuntil owed 0 within 30\nwait 10 frames\n";
constexpr int kWindowSeed = 1;

struct Balances {
    std::int64_t gold = 0;
    std::int64_t wood = 0;
    std::int64_t diamonds = 0;
    std::int64_t medals = 0;
    int owed = 0;

    bool operator==(const Balances&) const = default;
    std::string Text() const
    {
        return Format("gold {0}, wood {1}, diamonds {2}, medals {3}, {4} owed", gold, wood, diamonds, medals, owed);
    }
};

std::vector<std::string> WindowNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Script::Folder() + "/windows")) {
        if (entry.path().extension() == ".play")
            names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

// The window's lines with a kill after that many frames at its mark, or with none.
std::string WindowScript(const std::string& lines, std::optional<int> killFrames)
{
    const std::size_t mark = lines.find(kWindowMark);
    if (mark == std::string::npos)
        throw std::runtime_error(std::string("a window's script lacks the line \"") + kWindowMark + "\"");
    const std::string kill = killFrames ? Format("kill after {0} frames", *killFrames) : "";
    return lines.substr(0, mark) + kill + lines.substr(mark + std::string_view(kWindowMark).size()) + kWindowEnd;
}

// Plays the script on an empty data folder with the window's seed; the way it ended, as waitpid gives it.
int PlayWindow(const std::string& script, const std::string& dataFolder, const std::string& log)
{
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    const std::string file = dataFolder + ".play";
    Files::Write(file, script);
    int status = 0;
    waitpid(StartGame(file, dataFolder, kWindowSeed, log), &status, 0);
    return status;
}

// The game started again on that folder, once its map or city shows.
Balances Restart(const std::string& dataFolder)
{
    Driver driver({.dataFolder = dataFolder}, kWindowSeed);
    const bool comesBack = ComesBack(driver);
    if (!comesBack)
        throw std::runtime_error("after a restart neither the map nor the city shows");
    const User& user = *Game::user;
    const Balances balances{user.Gold(), user.Wood(), user.Diamond(), user.Medal(), user.OwedCount()};
    driver.Stop();
    return balances;
}

// Kills the game at every `step`th frame of the window, from its mark until its rewards have landed; after each kill
// the game must start again with exactly the balances of a run that was left to land.
bool KillWindow(const std::string& name, int step)
{
    const TempFolder folder;
    const std::string data = folder / "data";
    const std::string log = folder / "log";
    const std::string lines = Files::Read(Script::Folder() + "/windows/" + name + ".play").value_or("");
    std::vector<std::string> faults;
    int kills = 0;
    try {
        const int status = PlayWindow(WindowScript(lines, std::nullopt), data, log);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the window does not play: " + Files::Read(log).value_or(""));
        const Balances landed = Restart(data);
        // Runs of kills that left the same wrong balances, as their first frame, last frame and balances.
        std::vector<std::tuple<int, int, Balances>> wrong;
        for (int frames = 0;; frames += step) {
            const int killed = PlayWindow(WindowScript(lines, frames), data, log);
            if (WIFEXITED(killed) && WEXITSTATUS(killed) == 0)
                break;
            if (!WIFSIGNALED(killed) || WTERMSIG(killed) != SIGKILL)
                throw std::runtime_error(
                    Format("killed after {0} frames, it ended otherwise: {1}", frames, Files::Read(log).value_or("")));
            ++kills;
            const Balances after = Restart(data);
            if (after == landed)
                continue;
            if (!wrong.empty() && std::get<1>(wrong.back()) == frames - step && std::get<2>(wrong.back()) == after)
                std::get<1>(wrong.back()) = frames;
            else
                wrong.emplace_back(frames, frames, after);
        }
        for (const auto& [first, last, after] : wrong)
            faults.push_back(Format("killed after {0} to {1} frames, it comes back with {2} rather than {3}", first,
                                    last, after.Text(), landed.Text()));
    } catch (const std::exception& failure) {
        faults.emplace_back(failure.what());
    }
    if (faults.empty())
        std::cout << Format("window {0}: {1} kills, each paid in full once\n", name, kills) << std::flush;
    else
        std::cout << Format("window {0}: {1}\n", name, Join(faults, "; ")) << std::flush;
    return faults.empty();
}

} // namespace

bool Abuse::RunWindowKills(int step, int processes)
{
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> names = WindowNames();
    const bool isSound = RunInProcesses(static_cast<int>(names.size()), processes,
                                        [&](int job) { return KillWindow(names[job], step); });
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    const std::string frames = step == 1 ? "every frame" : Format("one frame in {0}", step);
    std::cout << Format("{0} windows of rewards in flight, killed at {1}, in {2} s: {3}\n", names.size(), frames,
                        Math::RoundInt(static_cast<float>(taken.count())), isSound ? "no fault" : "FAULTS");
    return isSound;
}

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
