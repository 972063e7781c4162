/*
 * Plays the game for hours of game time from the late save and judges whether its memory, objects
 * and nodes stop growing. RunSoak repeats Tour, which visits each mode and finds the way back
 * after it, and takes a Sample between tours once enough minutes have gone by. At the end
 * LevelsOff compares the last third of the samples with the middle one, and PrintGrowth names the
 * nodes that multiplied. A tour that gets stuck, or an exception, ends the run as a failure.
 */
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
#include <iostream>
#include <map>
#include <span>
#include <type_traits>

namespace {

constexpr float kFightSeconds = 300;
// Serves both as the limit of GoTo's waits and as the length of Idle's stay, so a change affects
// both.
constexpr float kIdleSeconds = 60;
constexpr float kCastleSeconds = 90;
constexpr int kTouchesInAPage = 15;
// Past the first third, the last third may hold a tenth more than the middle one, and a little for noise.
constexpr double kGrowthAllowed = 1.1;
constexpr double kNoiseMegabytes = 4;
// Decides for small counts and fades for large ones: 100 objects may become 310, where a tenth
// alone would allow 110.
constexpr int kNoiseObjects = 200;

// Under AddressSanitizer the resident size holds its quarantine of freed blocks, which says nothing of the game's:
// only the counts are judged there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kJudgesMemory = false;
#else
constexpr bool kJudgesMemory = true;
#endif

// One moment of the run, in minutes of game time. The tweens are printed but not judged.
struct Sample {
    double minutes = 0;
    double megabytes = 0;
    int objects = 0;
    int nodes = 0;
    int tweens = 0;
};

double ResidentMegabytes()
{
    // The second figure is the resident size in pages: 51200 pages of 4096 bytes make 200 MB. If
    // the file can't be read, both stay 0 and so does the result.
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

using Census = std::map<std::string, int>;

// The nodes by name.
void Count(const Node& node, Census& census)
{
    // Nodes that share a name share a tally. The counts add to what the census holds, so Take
    // clears it first.
    ++census[node.Name()];
    for (int child = 0; child < node.ChildCount(); ++child)
        Count(*node.Child(child), census);
}

int CountNodes(const Census& census)
{
    int count = 0;
    for (const auto& [name, number] : census)
        count += number;
    return count;
}

// The names whose nodes grew most in number from one census to the other.
void PrintGrowth(const Census& before, const Census& after)
{
    constexpr std::size_t kNamesShown = 8;
    std::vector<std::pair<int, std::string>> growth;
    for (const auto& [name, number] : after) {
        const auto found = before.find(name);
        // A name that the earlier census lacks counts from 0; names that shrank or vanished are
        // not listed.
        const int more = number - (found == before.end() ? 0 : found->second);
        if (more > 0)
            growth.emplace_back(more, name);
    }
    // Pairs compare by their first member, so the largest growth comes first.
    std::ranges::sort(growth, std::greater());
    std::cout << "most grown since the first third:";
    for (std::size_t i = 0; i < std::min(kNamesShown, growth.size()); ++i)
        std::cout << " " << growth[i].second << " +" << growth[i].first;
    std::cout << "\n";
}

// Taps it when a finger reaches it.
bool TapIfReachable(Driver& driver, std::string_view name)
{
    const Ref<Node> node = Sight::FirstReachable(name);
    if (!node)
        return false;
    // True means only that the tap was made. The second that follows gives the game time to
    // respond before the caller looks again.
    driver.Tap(Sight::ScreenRect(*node).Center());
    driver.RunSeconds(1);
    return true;
}

bool IsOn(PageType page)
{
    return Game::uiMgr->IsPageShow(page);
}

// Moves between the map and the city only, and reports nothing: if the page doesn't come within
// the limit, the caller finds out when its next button isn't reachable. The clouds must be gone
// both before the tap and after it.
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
    // The finger starts in the middle and travels as far as the flag has to. With the middle at
    // (640, 360) and the flag at (800, 300), it ends at (480, 420), which carries the map 160 left
    // and 60 down the screen's axes.
    driver.MoveTo(middle * 2 - Sight::ScreenRect(*flag).Center(), kDragSeconds);
    driver.RunSeconds(kDragSeconds);
    driver.Up();
    driver.RunSeconds(1);
}

// Taps an island's flag, and then the button of its menu when there is one.
bool TapMenu(Driver& driver, const std::string& island, std::string_view button)
{
    if (Sight::Find(island).empty())
        return false;
    Centre(driver, Sight::Find(island)[0]);
    // Looked up again, because the drag has moved the map and the flag may now be gone or covered.
    const std::vector<Ref<Node>> found = Sight::Find(island);
    if (found.empty() || Sight::Obstacle(found[0]))
        return false;
    const Ref<Node> flag = found[0];
    driver.Tap(Sight::ScreenRect(*flag).Center());
    driver.RunSeconds(1);
    if (TapIfReachable(driver, button))
        return true;
    // Without the button, the flag is tapped once more, and false sends the caller on to another
    // island.
    TapIfReachable(driver, Sight::NameOf(flag));
    return false;
}

// Taps the islands' flags until one offers a fight, and sees the fight out. When none does, the army moves to the
// furthest island that it can, and tries again. Whether a fight was fought to its result.
bool Fight(Driver& driver)
{
    GoTo(driver, PageType::HomePage);
    FindWayBack(driver);
    // Names are kept rather than nodes, so each attempt looks up the flag as it stands then, even
    // after the army has moved.
    std::vector<std::string> islands;
    for (const Ref<Node>& flag : Sight::Find("flag"))
        islands.push_back(Sight::NameOf(flag));
    // Two passes at most: the first may end in one move, the second only looks for a fight again.
    for (const bool mayMove : {true, false}) {
        for (const std::string& island : islands) {
            if (TapMenu(driver, island, "battle")) {
                // The camp is refilled when it is offered and paid for, and the attack goes ahead all the same.
                if (TapIfReachable(driver, "PromptPage/btn1") && !IsOn(PageType::PromptPage))
                    TapIfReachable(driver, "battle");
                TapIfReachable(driver, "PromptPage/btn2");
                return driver.RunUntil([] { return IsOn(PageType::ResultPage); }, kFightSeconds);
            }
        }
        // Goes through the flags from the last found to the first and stops at the first move that
        // is offered.
        for (auto island = islands.rbegin(); mayMove && island != islands.rend(); ++island) {
            if (TapMenu(driver, *island, "move")) {
                driver.RunUntil([] { return IsOn(PageType::HomePage); }, kFightSeconds);
                break;
            }
        }
    }
    return false;
}

// Opens a page by its button and touches it at random. It doesn't leave the page: Tour's
// FindWayBack does that, whatever the touches led to.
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
    // Each tap needs the page that the one before it opened, so the first that fails ends the
    // visit. Whatever is open by then is left to FindWayBack.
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

// The visits count only the calls that returned true, so a mode that can't be entered shows up as
// 0 in the final list and doesn't fail the run.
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
        // A text from FindWayBack means that no way back was found. The tour stops there, since
        // the next mode has to start from the map or the city.
        if (std::optional<std::string> stuck = FindWayBack(driver))
            return std::string(mode.name) + ": " + *stuck;
    }
    return std::nullopt;
}

Sample Take(const Driver& driver, Census& census)
{
    // The census and the sample are taken together, so the node count is the sum of the same
    // tallies that PrintGrowth compares.
    census.clear();
    Count(World::Root(), census);
    return {.minutes = driver.SecondsRun() / 60,
            .megabytes = ResidentMegabytes(),
            .objects = static_cast<int>(Object::LiveCount()),
            .nodes = CountNodes(census),
            .tweens = Tweens::ActiveCount()};
}

// The median of each figure in samples [from, to): a single sample can fall on a passing peak.
Sample Median(const std::vector<Sample>& samples, std::size_t from, std::size_t to)
{
    // Takes a pointer to a member, so the same code serves the megabytes, a double, and the
    // counts, which are ints.
    const auto median = [&](auto Sample::*figure) {
        std::vector<std::remove_cvref_t<decltype(samples[0].*figure)>> values;
        for (std::size_t i = from; i < to; ++i)
            values.push_back(samples[i].*figure);
        // For an even number of samples this is the upper of the two middle ones: 3, 9, 4, 7 gives
        // 7. The range must hold at least one sample, which LevelsOff makes sure of.
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    };
    return {
        .megabytes = median(&Sample::megabytes), .objects = median(&Sample::objects), .nodes = median(&Sample::nodes)};
}

bool LevelsOff(const std::vector<Sample>& samples)
{
    // The first third is left out, as the game is still filling up then. Of 10 samples, 3 to 5 are
    // the middle and 6 to 9 the last, which takes the remainder. Fewer than three samples can't be
    // judged and count as a failure.
    const std::size_t third = samples.size() / 3;
    if (third == 0)
        return false;
    const Sample middle = Median(samples, third, 2 * third);
    const Sample last = Median(samples, 2 * third, samples.size());
    std::cout << Format("median of the middle third: {0} MB, {1} objects, {2} nodes; of the last: {3} MB, {4} "
                        "objects, {5} nodes\n",
                        Math::RoundInt(static_cast<float>(middle.megabytes)), middle.objects, middle.nodes,
                        Math::RoundInt(static_cast<float>(last.megabytes)), last.objects, last.nodes);
    // All the figures must hold. A middle median of 200 MB allows 224 in the last third, and 1000
    // objects allow 1300.
    return (!kJudgesMemory || last.megabytes <= middle.megabytes * kGrowthAllowed + kNoiseMegabytes) &&
           last.objects <= middle.objects * kGrowthAllowed + kNoiseObjects &&
           last.nodes <= middle.nodes * kGrowthAllowed + kNoiseObjects;
}

} // namespace

bool Abuse::RunSoak(double hours, double sampleMinutes, int drawsOneFrameIn)
{
    const TempFolder folder;
    // The save has to be in the folder before the driver starts the game on it.
    ApplyStage(Stage::Late, folder.Path());
    Driver driver({.dataFolder = folder.Path()}, 1);
    driver.drawsOneFrameIn = drawsOneFrameIn;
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
    Census firstThird;
    Census census;
    std::cout << "minutes  MB  objects  nodes  tweens\n";
    int tours = 0;
    try {
        // The time is looked at only between tours, so the last tour runs to its end and the run
        // can exceed the hours asked for.
        while (driver.SecondsRun() < hours * 3600) {
            if (std::optional<std::string> stuck = Tour(driver, modes)) {
                std::cout << "tour " << tours << ": " << *stuck << std::endl;
                return false;
            }
            ++tours;
            // The first tour is always sampled. After that the gap is at least sampleMinutes, and
            // longer when a tour ends late.
            if (samples.empty() || driver.SecondsRun() / 60 >= samples.back().minutes + sampleMinutes) {
                // Until a third of the time has passed, each sample overwrites firstThird, which
                // so keeps the last census before that mark; later ones go to census. For 3 hours
                // the mark is at 3600 seconds.
                const bool isThirdDone = driver.SecondsRun() >= hours * 3600 / 3;
                const Sample& sample = samples.emplace_back(Take(driver, isThirdDone ? census : firstThird));
                std::cout << Format("{0} {1} {2} {3} {4}\n", Math::RoundInt(static_cast<float>(sample.minutes)),
                                    Math::RoundInt(static_cast<float>(sample.megabytes)), sample.objects, sample.nodes,
                                    sample.tweens)
                          << std::flush;
            }
        }
        // Inside the try, so that an exception while stopping fails the run too.
        driver.Stop();
    } catch (const std::exception& failure) {
        std::cout << "tour " << tours << ": " << failure.what() << std::endl;
        return false;
    }
    for (const Mode& mode : modes)
        std::cout << mode.name << ": " << mode.visits << " visits\n";
    PrintGrowth(firstThird, census);
    const bool isLevel = LevelsOff(samples);
    std::cout << Format("{0} tours in {1} minutes of game time: {2}\n", tours,
                        Math::RoundInt(static_cast<float>(driver.SecondsRun() / 60)),
                        isLevel ? "memory and objects level off" : "GROWTH");
    return isLevel;
}
