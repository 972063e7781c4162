#include "bench/Bench.h"
#include "bench/FrameClock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Error.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"
#include "play/Script.h"
#include "support/Arena.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kName = "a drawn tour of all modes: worst_frame_ms, map_drag_fps, most_draw_calls, peak_rss_mb";
// Set in the process of its own in which the tour runs.
constexpr const char* kAloneVariable = "VANTRELES_BENCH_ALONE";
// A frame longer than this is a hitch that a player sees.
constexpr double kLongestFrameMilliseconds = 50;
// The rate that the map keeps while it is dragged.
constexpr int kDragFrameRate = 60;
constexpr double kMostMegabytes = 300;
constexpr int kMostDrawCalls = 40;
constexpr int kFightersPerSide = 100;
constexpr float kGateHp = 1500;
constexpr float kLongestFightSeconds = 180;
// As long as a player looks at the result.
constexpr float kAfterFightSeconds = 10;

// The parts of a session, each from a save that has it open. They are played through the touch path.
struct Leg {
    const char* name;
    const char* lines;
};

constexpr Leg kTitle{"title and loading", R"(
until page HomePage within 10
wait 2
pinch 6
wait 1
)"};

constexpr Leg kMaps{"the map of several groups", R"(
save third-stage
include map/leave-city.play
drag 1100,400 300,400 300,401
wait 1
save citizen
include map/leave-city.play
wheel -10
wait 1
pinch 6
pinch 6
drag 300,400 1100,400 1100,401
wait 1
save mayor
include map/leave-city.play
drag 1100,200 300,600 300,601
wait 2
)"};

constexpr Leg kCamp{"the camp", R"(
save veterans
until touchable MainCityPage/fight
tap MainCityPage/fight
until touchable HomePage/camp
tap HomePage/camp
tap offer[2]/recruit
hold offer[1]/recruit 3
tap offer[2]/info
wait 1
tap SoldiersInfoPage/close
tap SoldiersCampPage/close
wait 1
)"};

constexpr Leg kCity{"the city", R"(
save mayor
until touchable MainCityPage/income
tap keep/zone
tap fan/info
wait 1
tap BuildingInfoPage/close
tap bank/zone
tap fan/collect
wait 1
tap BankPage/close
tap MainCityPage/income
wait 1
tap ResPage/close
tap MainCityPage/army
wait 1
tap soldiersTab
wait 1
)"};

constexpr Leg kShop{"the shop", R"(
save rich
until touchable MainCityPage/shop
tap MainCityPage/shop
until visible RechargePage
wait 1
tap packsTab
wait 1
tap boxesTab
tap box1/picture
wait 1
tap giftsTab
wait 1
tap dailyTab
wait 1
tap RechargePage/close
wait 1
)"};

constexpr Leg kLadder{"the ladder and a challenge", R"(
save contender
until touchable MainCityPage/pvp
tap MainCityPage/pvp
until touchable challenge
wait 1
include pvp/win.play
wait 1
)"};

constexpr Leg kCastle{"the castle mode", R"(
save keep3
until touchable MainCityPage/castle
tap MainCityPage/castle
until visible LevelsPage
tap level1
tap MissionDialog/play
wait 3
tap step1/ok
drag home camp
until visible step3/hand
drag home foe
down home
move camp foe
up
until visible VictoryDialog
tap VictoryDialog/collect
wait 1
tap LevelsPage/leave
until visible MainCityPage
)"};

// Played as a player would see it: every frame drawn, in a window of the size that the game opens.
class Tour {
public:
    Tour()
    {
        driver.drawsOneFrameIn = 1;
        driver.SetWindowSize(Screen::kDesignSize);
        driver.afterFrame = [this] { clock.Pause(); };
        script.beforeLine = [this] { clock.LeaveOutPause(); };
    }

    void Play(const Leg& leg)
    {
        const std::size_t first = clock.Frames().size();
        clock.Skip();
        std::istringstream lines(leg.lines);
        script.Run(lines, leg.name);
        ReportLeg(leg.name, first);
    }

    // As the loop would hold them at the rate of the drag: a frame that takes longer delays the next.
    double DragFramesPerSecond(std::size_t from, std::size_t to) const
    {
        int count = 0;
        double milliseconds = 0;
        for (std::size_t i = from; i < to; ++i) {
            const FrameClock::Frame& frame = clock.Frames()[i];
            if (frame.targetRate != kDragFrameRate)
                continue;
            ++count;
            milliseconds += std::max(frame.milliseconds, 1000.0 / kDragFrameRate);
        }
        if (count == 0)
            throw Error("the map was not dragged");
        return count * 1000 / milliseconds;
    }

    const FrameClock& Clock() const { return clock; }

    // Every kind of soldier and five heroes, against every kind of monster and elite and one boss, seen from above
    // the bridge, to the end. Staged as a player comes to a fight: the islands and armies are built behind the clouds,
    // with their looks sent ahead as the clouds close, as going from the city to the map builds the map; the fight
    // starts once the clouds have opened. The frames count from the clouds' closing, with those that the wait holds.
    void FightBoss()
    {
        constexpr int kHeroCount = Global::fightingHeroMaxCount;
        constexpr int kLeaderCount = 4;
        constexpr int kBoss = Arena::kLeaders[std::size(Arena::kLeaders) - 1];
        constexpr float kLongestWaitSeconds = 30;
        const std::size_t first = clock.Frames().size();
        clock.Skip();
        std::vector<int> kinds(std::begin(Arena::kHeroes), std::begin(Arena::kHeroes) + kHeroCount);
        kinds.insert(kinds.end(), std::begin(Arena::kSoldiers), std::end(Arena::kSoldiers));
        kinds.insert(kinds.end(), std::begin(Arena::kLeaders), std::begin(Arena::kLeaders) + kLeaderCount);
        kinds.push_back(kBoss);
        kinds.insert(kinds.end(), std::begin(Arena::kMonsters), std::end(Arena::kMonsters));
        Rendering::Prefetch(Arena::LooksOf(kinds), false);

        std::optional<Arena> arena;
        bool isOpen = false;
        const auto build = [&] {
            arena.emplace();
            Arena::MusterMixed(arena->home, Arena::kHeroes, kHeroCount);
            Arena::MusterMixed(arena->home, Arena::kSoldiers, kFightersPerSide - kHeroCount);
            Arena::MusterMixed(arena->enemy, Arena::kLeaders, kLeaderCount);
            Arena::Muster(arena->enemy, kBoss);
            Arena::MusterMixed(arena->enemy, Arena::kMonsters, kFightersPerSide - kLeaderCount - 1);
            const Vec2 front = arena->Front();
            Game::sceneCameraControl->MoveToPosition(front.x, front.y, 0, nullptr, true);
        };
        // The islands are left as the city is when the player goes to the map.
        const auto leave = [] { Game::islandMgr->SetIsShowPlatforms(false); };
        Game::uiMgr->SwitchBehindClouds(leave, build, [&] { isOpen = true; });
        if (!driver.RunUntil([&] { return isOpen; }, kLongestWaitSeconds))
            throw Error("the clouds do not open on the fight");

        arena->Start(kGateHp * kFightersPerSide / 100);
        const Vec2 bridge = Game::battleMgr->GetGuideHeroSkillPos();
        Game::sceneCameraControl->MoveToPosition(bridge.x, bridge.y, 0, nullptr, true);
        if (!driver.RunUntil([&] { return arena->result.has_value(); }, kLongestFightSeconds))
            throw Error("the fight with the boss does not end");
        driver.RunSeconds(kAfterFightSeconds);
        ReportLeg("a large fight with a boss", first);
    }

private:
    void ReportLeg(const std::string& leg, std::size_t firstFrame) const
    {
        std::ifstream status("/proc/self/statm");
        long pages = 0;
        long residentPages = 0;
        status >> pages >> residentPages;
        const auto& frames = clock.Frames();
        const auto hitches = std::count_if(
            frames.begin() + static_cast<std::ptrdiff_t>(firstFrame), frames.end(),
            [](const FrameClock::Frame& frame) { return frame.milliseconds > kLongestFrameMilliseconds; });
        Bench::Report("slowest frame of " + leg, clock.SlowestMilliseconds(firstFrame), "ms");
        Bench::Report(fmt::format("frames over {} ms in {}", kLongestFrameMilliseconds, leg),
                      static_cast<double>(hitches));
        Bench::Report("most draw calls in " + leg, clock.MostDrawCalls(firstFrame));
        Bench::Report("memory after " + leg, residentPages * sysconf(_SC_PAGESIZE) / 1e6, "MB");
    }

    FrameClock clock;
    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path()}, 1};
    std::ostringstream discarded;
    Script script{driver, discarded, folder.Path()};
};

void TourAllModes()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const AudioDevice audio;
    if (!AudioDevice::IsOpen())
        throw Error("the tour needs a sound device, if only SDL's dummy one");
    Tour tour;
    tour.Play(kTitle);
    const std::size_t mapsFrom = tour.Clock().Frames().size();
    tour.Play(kMaps);
    const double dragRate = tour.DragFramesPerSecond(mapsFrom, tour.Clock().Frames().size());
    tour.FightBoss();
    tour.Play(kCamp);
    tour.Play(kCity);
    tour.Play(kShop);
    tour.Play(kLadder);
    tour.Play(kCastle);
    Bench::Report("frames drawn", static_cast<double>(tour.Clock().Frames().size()));
    Bench::Report("worst_frame_ms", tour.Clock().SlowestMilliseconds(), "ms",
                  fmt::format("at most {}", kLongestFrameMilliseconds));
    Bench::Report("map_drag_fps", dragRate, "", fmt::format("{}", kDragFrameRate));
    Bench::Report("most_draw_calls", tour.Clock().MostDrawCalls(), "", fmt::format("at most {}", kMostDrawCalls));
    Bench::Report("peak_rss_mb", Bench::PeakMegabytes(), "MB", fmt::format("at most {}", kMostMegabytes));
}

// The tour runs in a process of its own, so that its peak is not that of the benchmarks before it.
void MeasurePeakMemory()
{
    if (std::getenv(kAloneVariable) != nullptr)
        return TourAllModes();

    setenv(kAloneVariable, "1", 1);
    char program[] = "benchmarks";
    std::string filter = kName;
    char* arguments[] = {program, filter.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ);
    unsetenv(kAloneVariable);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error("the tour of all modes failed");
}

const Bench peakMemory(kName, MeasurePeakMemory);

} // namespace
