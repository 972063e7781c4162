#include "abuse/Abuse.h"
#include "abuse/WayBack.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"
#include "play/Sight.h"
#include "support/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <iostream>

namespace {

constexpr float kFightSeconds = 300;
constexpr float kIdleSeconds = 60;
constexpr float kCastleSeconds = 90;
constexpr int kTouchesInAPage = 15;
// Past the first third, the last third may hold a tenth more than the middle one, and a little for noise.
constexpr double kGrowthAllowed = 1.1;
constexpr double kNoiseMegabytes = 4;
constexpr int kNoiseObjects = 200;

struct Sample {
    double minutes = 0;
    double megabytes = 0;
    int objects = 0;
    int nodes = 0;
    int tweens = 0;
};

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

int CountNodes(const Node& node)
{
    int count = 1;
    for (int child = 0; child < node.ChildCount(); ++child)
        count += CountNodes(*node.Child(child));
    return count;
}

// Taps it when a finger reaches it.
bool TapIfReachable(Driver& driver, std::string_view name)
{
    for (const Ref<Node>& node : Sight::Find(name)) {
        if (!Sight::Obstacle(node)) {
            driver.Tap(Sight::ScreenRect(*node).Center());
            driver.RunSeconds(1);
            return true;
        }
    }
    return false;
}

bool IsOn(PageType page)
{
    return Game::uiMgr->IsPageShow(page);
}

void GoTo(Driver& driver, PageType page)
{
    driver.RunUntil([] { return Game::uiMgr && !Game::uiMgr->AreCloudsOut(); }, kIdleSeconds);
    if (page == PageType::HomePage && IsOn(PageType::MainCityPage))
        TapIfReachable(driver, "MainCityPage/fight");
    if (page == PageType::MainCityPage && IsOn(PageType::HomePage))
        TapIfReachable(driver, "HomePage/city");
    driver.RunUntil([&] { return IsOn(page) && !Game::uiMgr->AreCloudsOut(); }, kIdleSeconds);
}

// Drags the map so that the flag stands in the middle of the screen.
void Centre(Driver& driver, const Ref<Node>& flag)
{
    constexpr float kDragSeconds = 0.5f;
    const Vec2 middle = Screen::Size() / 2;
    driver.Down(middle);
    driver.MoveTo(middle * 2 - Sight::ScreenRect(*flag).Center(), kDragSeconds);
    driver.RunSeconds(kDragSeconds);
    driver.Up();
    driver.RunSeconds(1);
}

// Taps the islands' flags until one offers a fight, and sees the fight out. Whether one was fought to its result.
bool Fight(Driver& driver)
{
    GoTo(driver, PageType::HomePage);
    FindWayBack(driver);
    for (int island = 0; island < static_cast<int>(Sight::Find("flag").size()); ++island) {
        const std::vector<Ref<Node>> flags = Sight::Find("flag");
        if (island >= static_cast<int>(flags.size()))
            break;
        Centre(driver, flags[island]);
        for (const Ref<Node>& flag : Sight::Find(Sight::NameOf(flags[island]))) {
            if (Sight::Obstacle(flag))
                continue;
            driver.Tap(Sight::ScreenRect(*flag).Center());
            driver.RunSeconds(1);
            if (TapIfReachable(driver, "battle")) {
                // Past the offer to refill the camp first.
                TapIfReachable(driver, "PromptPage/btn2");
                return driver.RunUntil([] { return IsOn(PageType::ResultPage); }, kFightSeconds);
            }
            TapIfReachable(driver, Sight::NameOf(flag));
        }
    }
    return false;
}

bool Visit(Driver& driver, PageType from, const char* button)
{
    GoTo(driver, from);
    if (!TapIfReachable(driver, button))
        return false;
    driver.Monkey(kTouchesInAPage);
    return true;
}

bool Castle(Driver& driver)
{
    GoTo(driver, PageType::MainCityPage);
    if (!TapIfReachable(driver, "MainCityPage/castle") || !TapIfReachable(driver, "level1") ||
        !TapIfReachable(driver, "MissionDialog/play"))
        return false;
    driver.Monkey(kTouchesInAPage);
    driver.RunSeconds(kCastleSeconds);
    return true;
}

bool Idle(Driver& driver)
{
    GoTo(driver, PageType::MainCityPage);
    driver.Monkey(kTouchesInAPage);
    driver.RunSeconds(kIdleSeconds);
    return true;
}

struct Mode {
    const char* name;
    bool (*visit)(Driver& driver);
    int visits = 0;
};

// Once through every mode, back to the map or the city after each.
std::optional<std::string> Tour(Driver& driver, std::span<Mode> modes)
{
    for (Mode& mode : modes) {
        mode.visits += mode.visit(driver) ? 1 : 0;
        if (std::optional<std::string> stuck = FindWayBack(driver))
            return std::string(mode.name) + ": " + *stuck;
    }
    return std::nullopt;
}

Sample Take(const Driver& driver)
{
    return {.minutes = driver.SecondsRun() / 60,
            .megabytes = ResidentMegabytes(),
            .objects = static_cast<int>(Object::LiveCount()),
            .nodes = CountNodes(World::Root()),
            .tweens = Tweens::ActiveCount()};
}

// The highest of each figure in samples [from, to).
Sample Highest(const std::vector<Sample>& samples, std::size_t from, std::size_t to)
{
    Sample most;
    for (std::size_t i = from; i < to; ++i) {
        most.megabytes = std::max(most.megabytes, samples[i].megabytes);
        most.objects = std::max(most.objects, samples[i].objects);
        most.nodes = std::max(most.nodes, samples[i].nodes);
    }
    return most;
}

bool LevelsOff(const std::vector<Sample>& samples)
{
    const std::size_t third = samples.size() / 3;
    const Sample middle = Highest(samples, third, 2 * third);
    const Sample last = Highest(samples, 2 * third, samples.size());
    std::cout << Format("highest in the middle third: {0} MB, {1} objects, {2} nodes; in the last: {3} MB, {4} "
                        "objects, {5} nodes\n",
                        Math::RoundToInt(static_cast<float>(middle.megabytes)), middle.objects, middle.nodes,
                        Math::RoundToInt(static_cast<float>(last.megabytes)), last.objects, last.nodes);
    return third > 0 && last.megabytes <= middle.megabytes * kGrowthAllowed + kNoiseMegabytes &&
           last.objects <= middle.objects * kGrowthAllowed + kNoiseObjects &&
           last.nodes <= middle.nodes * kGrowthAllowed + kNoiseObjects;
}

} // namespace

bool Abuse::RunSoak(double hours, double sampleMinutes)
{
    const TempFolder folder;
    ApplyStage(Stage::Late, folder.Path());
    Driver driver({.dataFolder = folder.Path()}, 1);
    Mode modes[] = {
        {"fight", Fight},
        {"camp", [](Driver& driver) { return Visit(driver, PageType::HomePage, "HomePage/camp"); }},
        {"shop", [](Driver& driver) { return Visit(driver, PageType::HomePage, "HomePage/shop"); }},
        {"upgrades", [](Driver& driver) { return Visit(driver, PageType::HomePage, "HomePage/upgrade"); }},
        {"income", [](Driver& driver) { return Visit(driver, PageType::MainCityPage, "MainCityPage/income"); }},
        {"ladder", [](Driver& driver) { return Visit(driver, PageType::MainCityPage, "MainCityPage/pvp"); }},
        {"castle", Castle},
        {"city", Idle},
    };
    std::vector<Sample> samples;
    std::cout << "minutes  MB  objects  nodes  tweens\n";
    int tours = 0;
    try {
        while (driver.SecondsRun() < hours * 3600) {
            if (std::optional<std::string> stuck = Tour(driver, modes)) {
                std::cout << "tour " << tours << ": " << *stuck << std::endl;
                return false;
            }
            ++tours;
            if (samples.empty() || driver.SecondsRun() / 60 >= samples.back().minutes + sampleMinutes) {
                const Sample& sample = samples.emplace_back(Take(driver));
                std::cout << Format("{0} {1} {2} {3} {4}\n", Math::RoundToInt(static_cast<float>(sample.minutes)),
                                    Math::RoundToInt(static_cast<float>(sample.megabytes)), sample.objects,
                                    sample.nodes, sample.tweens)
                          << std::flush;
            }
        }
        driver.Stop();
    } catch (const std::exception& failure) {
        std::cout << "tour " << tours << ": " << failure.what() << std::endl;
        return false;
    }
    for (const Mode& mode : modes)
        std::cout << mode.name << ": " << mode.visits << " visits\n";
    const bool isLevel = LevelsOff(samples);
    std::cout << Format("{0} tours in {1} minutes of game time: {2}\n", tours,
                        Math::RoundToInt(static_cast<float>(driver.SecondsRun() / 60)),
                        isLevel ? "memory and objects level off" : "GROWTH");
    return isLevel;
}
