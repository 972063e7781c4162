#include "bench/Bench.h"
#include "bench/FrameClock.h"
#include "bench/Launch.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/army/OpenBoxPage.h"
#include "game/army/ResultParam.h"
#include "game/battle/BattleTypes.h"
#include "game/city/BuildingInfo.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/home/StageTaskPage.h"
#include "game/map/IslandManager.h"
#include "game/pvp/PVPDataMgr.h"
#include "game/ui/PromptData.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>
#include <map>
#include <stdexcept>

namespace {

constexpr int kGames = 3;
constexpr float kSettleSeconds = 1;
// Long enough for what comes in after a page's first picture to have come to rest.
constexpr float kLookSeconds = 0.5f;
constexpr double kFrameMilliseconds = 1000.0 / 30;
// No frame of an opening is to be long enough for a player to see a hitch.
constexpr double kMostFrames = 50 / kFrameMilliseconds;
constexpr int kMostDrawCalls = 40;

const std::vector<RewardInfo> kRewards{{PropType::Gold, 500}, {PropType::Diamond, 20}};
constexpr Vec2 kMiddle{667, 375};

// How the game shows a page: over the others as a dialog, or as one of them, with data of the kind that it passes.
struct Opening {
    bool isDialog = true;
    Args datas;
};

Args ForBuilding(BuildingType building)
{
    return {BuildingUpgradeParam{building, {}, BuildingUpgradeLimitType::None}};
}

// The first of the player's soldiers.
int Soldier()
{
    return Game::user->GetUnLockSoldiersAndHero().at(0);
}

Opening OpeningOf(PageType page)
{
    using enum PageType;
    switch (page) {
    case HomePage:
    case MainCityPage:
    case PVPPage:
    case TopBarPage:
        return {false};
    case BattlePage:
        return {false, {BattleType::Move}};
    case OpenBoxPage:
        return {false, {OpenBoxPage::Param{0, {}, kRewards}}};
    case RechargePage:
        return {false, {0}};
    case ShowStageBoxRewardPage:
        return {false, {1, kMiddle}};
    case BankPage:
        return {true, ForBuilding(BuildingType::Bank)};
    case BuildingInfoPage:
    case BuildingUpgradeDescPage:
    case BuildingUpgradePage:
        return {true, ForBuilding(BuildingType::MainBuilding)};
    case BattleInfoPage:
        return {true, {Game::islandMgr->GetPlatformByRowCol(0, 1)}};
    case PlayerCampInfoPage:
        return {true, {Game::islandMgr->GetPlatformByRowCol(0, 0)}};
    case DailyRewardPage:
        return {true, {PropType::Diamond}};
    case PVPPlayerInfoPage:
    case PVPPlayerMoreInfoPage:
        return {true, {PVPDataMgr::Instance().GetRankDatas(1).at(0)}};
    case PlayerInfoPage:
        return {true, {true}};
    case PromptPage:
        return {true, {PromptData("Prompt")}};
    case ResultPage:
        return {true, {ResultParam{.isWin = true, .rewardInfos = kRewards}}};
    case ShowRewardPage:
        return {true, {kRewards}};
    case SkillUpgradeDescPage:
        return {true, {*SoldiersCfgMgr::Instance().GetDataByID(Game::user->GetUnitData(Soldier()).GetCfgId())}};
    case SoldiersInfoPage:
    case SoldiersUpdradeFinishPage:
        return {true, {Soldier()}};
    case StageTaskPage:
        return {true, {StageTaskPage::Param{1}}};
    default:
        return {};
    }
}

// Every kind of page that has a template, and so can be shown.
std::vector<PageType> ShowablePages()
{
    std::vector<PageType> pages;
    for (const std::string& path : Resources::List("Prefabs/UI", ".xml")) {
        if (const std::optional<PageType> page = ParseEnum<PageType>(Resources::NameOf(path)))
            pages.push_back(*page);
    }
    return pages;
}

// The map's pages first, then those of the city, which is brought in as the game does behind its clouds.
bool IsOfCity(PageType page)
{
    using enum PageType;
    return page == MainCityPage || page == BankPage || page == BuildingInfoPage || page == BuildingUpgradeDescPage ||
           page == BuildingUpgradePage;
}

// From the call that shows the page to the end of the frame in which it is first drawn, that drawing included.
double OpeningMilliseconds(Driver& driver, PageType page)
{
    const Opening opening = OpeningOf(page);
    const auto start = std::chrono::steady_clock::now();
    opening.isDialog ? Game::uiMgr->ShowDialog(page, opening.datas) : Game::uiMgr->ShowPage(page, opening.datas);
    driver.RunFrames();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (!Game::uiMgr->IsPageShow(page))
        throw std::runtime_error(NameOf(page) + " is not shown");
    return taken.count();
}

void PutAway(Driver& driver, PageType page)
{
    Game::uiMgr->HideAllPage();
    if (page != PageType::HomePage && page != PageType::TopBarPage && page != PageType::MainCityPage)
        Game::uiMgr->HidePage(page);
    driver.RunSeconds(kSettleSeconds);
}

// In a new process, the first opening of every page of a new game, as lines of the page, the milliseconds and the most
// draw calls of a frame from its first picture to the end of its putting away. Each page is shown for a while before it
// is put away, as a player looks at it after its first picture too. The home page is the game's first: it is opened
// here before the game would, while the clouds are still closed. Every frame is drawn, in a window of the size that the
// game opens, so that what a page shows is loaded as in play.
void OpenAll()
{
    const FrameClock clock;
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path()}, 1);
    driver.drawsOneFrameIn = 1;
    driver.SetWindowSize(Screen::kDesignSize);
    driver.RunUntil([] { return Scenes::Current() == Game::kSceneName && Game::uiMgr; }, kSettleSeconds * 10);
    std::vector<PageType> pages = ShowablePages();
    std::ranges::stable_partition(pages, [](PageType page) { return page == PageType::HomePage; });
    std::ranges::stable_partition(pages, [](PageType page) { return !IsOfCity(page); });
    for (const PageType page : pages) {
        if (page == PageType::MainCityPage)
            UIManager::ShowCityInPlaceOfMap();
        const std::size_t firstFrame = clock.Frames().size();
        const double milliseconds = OpeningMilliseconds(driver, page);
        driver.RunSeconds(kLookSeconds);
        PutAway(driver, page);
        fmt::print("{} {} {}\n", NameOf(page), milliseconds, clock.MostDrawCalls(firstFrame));
    }
}

// The median of a few new games for each page; the slowest of those, in frames of the game's rate. Each game is a new
// process, since templates once read are kept. And the most draw calls of any of their frames.
void MeasureWorstOpening()
{
    if (Launch::IsInside())
        return OpenAll();
    std::map<std::string, std::vector<double>> openings;
    std::string busiest;
    int mostDrawCalls = 0;
    for (int game = 0; game < kGames; ++game) {
        Launch launch("worst_open_frames");
        while (const std::optional<std::string> line = launch.ReadLine()) {
            const std::vector<std::string> words = Split(*line, ' ');
            openings[words.at(0)].push_back(ParseFloat(words.at(1)).value());
            if (const int calls = ParseInt(words.at(2)).value(); calls > mostDrawCalls)
                std::tie(busiest, mostDrawCalls) = std::tie(words[0], calls);
        }
        launch.Finish();
    }
    std::string slowest;
    double worst = 0;
    for (auto& [page, times] : openings) {
        std::ranges::sort(times);
        if (const double median = times[times.size() / 2]; median > worst)
            std::tie(slowest, worst) = std::tie(page, median);
    }
    Bench::Report("pages opened", static_cast<double>(openings.size()));
    Bench::Report("slowest first opening, of " + slowest, worst, "ms");
    Bench::Report("worst_open_frames", worst / kFrameMilliseconds, "", fmt::format("at most {:.3g}", kMostFrames));
    Bench::Report("most draw calls of a frame, with " + busiest, mostDrawCalls);
    Bench::Report("page_draw_calls", mostDrawCalls, "", fmt::format("at most {}", kMostDrawCalls));
}

const Bench worstOpening("worst_open_frames", MeasureWorstOpening);

} // namespace
