#include "app/App.h"
#include "app/Play.h"
#include "bench/Bench.h"
#include "bench/Launch.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kTouchable = "touchable";
constexpr int kLaunches = 3;
// The loading bar fills in a second, and the clouds then take 0.8 s to open.
constexpr double kFloorSeconds = 1.8;

// Says so at once, before the game is put away.
bool SaysWhenTouchable()
{
    const bool isShown =
        Game::uiMgr && (Game::uiMgr->IsPageShow(PageType::HomePage) || Game::uiMgr->IsPageShow(PageType::MainCityPage));
    if (isShown) {
        std::puts(kTouchable);
        std::fflush(stdout);
    }
    return isShown;
}

double SecondsToTouchable()
{
    const auto start = std::chrono::steady_clock::now();
    Launch launch("start_over_floor");
    const std::optional<std::string> said = launch.ReadLine();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    launch.Finish();
    if (said != kTouchable)
        throw std::runtime_error("the launched game ended before its first page was shown");
    return taken.count();
}

// From the start of a new process until the frame in which a new player's first page is shown, with the clouds
// open; the median of a few launches. The process holds the whole game and plays it as the game's own program does:
// the check of the data folder, the window (of the offscreen driver unless another is set), the sound, the loading
// scene with the real data, and the frames at their rate.
void MeasureStart()
{
    if (Launch::IsInside()) {
        const TempFolder folder;
        return Play({.dataFolder = folder.Path()}, SaysWhenTouchable);
    }
    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i)
        launches.push_back(SecondsToTouchable());
    std::ranges::sort(launches);
    const double median = launches[launches.size() / 2];
    Bench::Report("launch to first page", median, "s");
    Bench::Report("start_over_floor", median / kFloorSeconds);
}

const Bench start("start_over_floor", MeasureStart);

} // namespace
