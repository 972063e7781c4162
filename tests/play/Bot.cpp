/*
 * Plays the campaign through the screen, finding things by name with Sight and touching them with
 * Driver, until the groups asked for are passed, patience runs out or it is stuck. Play looks at
 * the game anew on each pass and picks one action, such as following a guide, closing a dialog,
 * fighting or taking a turn on the map. A tap that a guide blocks throws Interrupted, which drops
 * the action and brings control back to Play; Stuck throws Error, which ends the run. Results
 * gather in outcome, while beaten, callers and waitSeconds carry what one turn learns into the
 * next.
 */
#include "play/Bot.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/army/pages/BattleButtons.h"
#include "game/battle/BattleMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/guide/GuideMgr.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"
#include "play/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace {

// A guide has started, and holds the finger for its own target.
struct Interrupted {};

constexpr float kLongestFightSeconds = 600;
constexpr float kPageSeconds = 5;
// Counted by PlayTurn, and set back to zero by a result or a wait.
constexpr int kTurnsWithoutProgress = 40;
// Passes of Play that find nothing to do, one frame each, before it gives up.
constexpr int kIdleFrames = 300;
constexpr int kPromptFrames = 10;
// Long enough for a speaker's line to take taps, and for a page that unrolls to show all it has.
constexpr float kReadingSeconds = 1.5f;
// For a page to answer a tap.
constexpr float kGlanceSeconds = 0.3f;
constexpr float kHoldSeconds = 3;
constexpr Vec2 kDragOfTheGuide{-240, 0};

bool IsVisible(std::string_view name)
{
    return !Sight::Find(name).empty();
}

bool IsShown(PageType page)
{
    return Game::uiMgr && Game::uiMgr->IsPageShow(page);
}

bool IsVictory()
{
    // Needs the result's title in sight, as the first match is taken without a check; both callers
    // wait for the collect button before they ask.
    return Sight::TextOf(*Sight::Find("ResultPage/title")[0]) == Localization::Get("ResultPage_title_victory");
}

std::string Hours(std::int64_t seconds)
{
    // Whole minutes, the rest dropped: 3930 seconds give 1h05.
    return fmt::format("{}h{:02}", seconds / 3600, seconds % 3600 / 60);
}

} // namespace

CampaignBot::CampaignBot(Driver& givenDriver, Options givenOptions) : driver(givenDriver), options(givenOptions) {}

CampaignBot::Outcome CampaignBot::Play()
{
    driver.Stop();
    driver.playsTutorial = true;
    constexpr float kLoadingSeconds = 30;
    // Stuck cannot report this failure, since it reads the user and the page manager that are
    // still to come.
    if (!driver.RunUntil([] { return Game::user && Game::uiMgr && Game::islandMgr; }, kLoadingSeconds))
        throw Error("the game does not load");
    const int groups = StageGroupCfgMgr::Instance().GetDataCount();
    int idleFrames = 0;
    // A lastGroup of 0 or less asks for all groups, and one beyond the table is cut to its size.
    const int lastAsked = options.lastGroup > 0 ? std::min(options.lastGroup, groups) : groups;
    // Past the group asked for, until the ladder has been tried.
    const auto last = [&] { return options.triesLadder && !outcome.ladder.isTried ? groups : lastAsked; };
    // Winning a group's boss passes it before the result is collected.
    while (Game::user->StageGroup() <= last() || IsShown(PageType::ResultPage)) {
        // The order matters: a guide holds the finger and a dialog lies over the page beneath, so
        // both are dealt with before the bot acts on its own. isFree keeps it from the map and the
        // city while a guide runs without showing anything to tap.
        try {
            // Once the waits in a group add up to more than the patience, the run ends without
            // isFinished being set. Record also opens the group's row here, so a group can be
            // printed without a fight.
            if (Game::user->StageGroup() <= last() &&
                Record(Game::user->StageGroup()).waitedSeconds > options.patienceSeconds)
                return outcome;
            const bool isFree = !GuideMgr::IsOnGuide();
            if (FollowGuide() || CloseDialog()) {
                idleFrames = 0;
            } else if (IsShown(PageType::BattlePage)) {
                Fight();
            } else if (isFree && IsShown(PageType::HomePage) && Game::uiMgr->GetDialogShowCount() == 0) {
                PlayTurn();
                idleFrames = 0;
            } else if (isFree && IsShown(PageType::MainCityPage) && Game::uiMgr->GetDialogShowCount() == 0) {
                LeaveCity();
                idleFrames = 0;
            } else if (isFree && CloseLeftOpen()) {
                idleFrames = 0;
            } else if (++idleFrames > kIdleFrames) {
                Stuck("nothing to tap");
            } else {
                driver.RunFrames();
            }
        } catch (const Interrupted&) {
            // A guide is on, so after one frame the next pass lets FollowGuide have the finger.
            // Pages that the dropped action left open are closed later by CloseLeftOpen.
            driver.RunFrames();
        }
    }
    outcome.isFinished = true;
    return outcome;
}

void CampaignBot::Print(std::ostream& out, const Outcome& outcome)
{
    const auto perFight = [](const Group& group) {
        // A group without a fight would divide by zero; it prints 0.0.
        return group.fights == 0 ? 0.0f : static_cast<float>(group.lost) / static_cast<float>(group.fights);
    };
    Group sum;
    out << "group  fights  defeats  flawless  lost/fight  waiting\n";
    for (const Group& group : outcome.groups) {
        out << fmt::format("{:>5}  {:>6}  {:>7}  {:>8}  {:>10.1f}  {:>7}\n", group.number, group.fights, group.defeats,
                           group.flawless, perFight(group), Hours(group.waitedSeconds));
        // The last row's average comes from these sums, so groups weigh by their fights: 10 lost
        // in 1 fight and 0 in 4 give 2.0, not 5.0.
        sum.fights += group.fights;
        sum.defeats += group.defeats;
        sum.flawless += group.flawless;
        sum.lost += group.lost;
        sum.waitedSeconds += group.waitedSeconds;
    }
    out << fmt::format("  all  {:>6}  {:>7}  {:>8}  {:>10.1f}  {:>7}  {}\n", sum.fights, sum.defeats, sum.flawless,
                       perFight(sum), Hours(sum.waitedSeconds), outcome.isFinished ? "finished" : "stopped");
    if (const Ladder& ladder = outcome.ladder; ladder.isTried) {
        std::vector<std::string> rivals;
        for (const int rival : ladder.rivals)
            rivals.push_back(ToText(rival));
        out << fmt::format("ladder in group {} at keep {} with {} soldiers, against {}: {}\n", ladder.group,
                           ladder.keepLevel, ladder.army, Join(rivals, " "), ladder.isWon ? "won" : "lost");
    }
}

CampaignBot::Group& CampaignBot::Record(int number)
{
    // Finds the row by the group's number or adds an empty one, so rows stand in the order in
    // which the groups were first met.
    const auto found = std::ranges::find(outcome.groups, number, &Group::number);
    if (found != outcome.groups.end())
        return *found;
    outcome.groups.push_back({.number = number});
    return outcome.groups.back();
}

void CampaignBot::CollectResult()
{
    if (!Await([] { return !Sight::Find("ResultPage/collect").empty(); }, kPageSeconds))
        Stuck("the result cannot be collected");
    // The group whose map is shown; winning its last island has passed it already.
    Group& record = Record(Game::islandMgr->StageGroupId());
    ++record.fights;
    // Summed over all the entries; a win with a sum of zero is flawless.
    int lost = 0;
    for (const SoliderData& loss : Game::battleMgr->GetMyBattleSoliderDamageInfo())
        lost += loss.count;
    record.lost += lost;
    if (IsVictory()) {
        record.flawless += lost == 0 ? 1 : 0;
        // After a win Attack may choose any beaten island again, and the next wait starts from the
        // shortest. After a defeat the island joins beaten, and Attack passes over it until a win
        // or a wait.
        beaten.clear();
        waitSeconds = kShortestWaitSeconds;
    } else {
        ++record.defeats;
        record.bossDefeats += isBossTarget ? 1 : 0;
        beaten.push_back(lastTarget);
    }
    // A fight that a guide starts has no target of the bot's.
    isBossTarget = false;
    turnsWithoutProgress = 0;
    // Comes after all that is read from the page and the battle, since cashing makes the page go.
    Cash("ResultPage");
    if (!driver.RunUntil([] { return !IsShown(PageType::ResultPage); }, kPageSeconds))
        Stuck("the result stays");
}

bool CampaignBot::FollowGuide()
{
    // Returns true when it has acted. False means that no guide runs, or that one runs with
    // neither a line nor a hand to follow, and the caller has to let frames pass.
    if (!GuideMgr::IsOnGuide())
        return false;
    if (IsVisible("overlay/tip") && !IsVisible("overlay/hand")) {
        // A tap anywhere closes the speaker's line.
        constexpr Vec2 kAnywhere{0.7f, 0.7f};
        driver.RunSeconds(kReadingSeconds);
        driver.Tap(Screen::Size() * kAnywhere);
        Await([] { return !IsVisible("overlay/tip"); }, kPageSeconds);
        return true;
    }
    if (!IsVisible("overlay/hand"))
        return false;
    // Asks the driver directly: the bot's own Reach would turn a failure into Interrupted while
    // the guide is on, and Play would come back here again and again, where an Error stops the
    // run.
    const Vec2 pointed = driver.Reach("pointed");
    const auto step = GuideMgr::CurrentStep();
    // Two kinds of step need a gesture, a drag of 240 to the left or a hold of 3 seconds; the
    // others get a tap.
    if (step->type == GuideType::MoveMap) {
        driver.Down(pointed);
        driver.MoveTo(pointed + kDragOfTheGuide, Driver::kDragLegSeconds);
        driver.Up();
    } else if (step->type == GuideType::BuildSoliderButton) {
        driver.Down(pointed);
        driver.RunSeconds(kHoldSeconds);
        driver.Up();
    } else {
        driver.Tap(pointed);
    }
    driver.RunSeconds(kReadingSeconds);
    return true;
}

bool CampaignBot::CloseDialog()
{
    // Each branch either gets rid of its page or throws, so true tells the caller to look at the
    // game afresh.
    if (IsShown(PageType::ResultPage)) {
        CollectResult();
    } else if (IsShown(PageType::StageTaskPage)) {
        ReadTask();
    } else if (IsShown(PageType::ShowStageBoxRewardPage)) {
        // A tap anywhere, below the cards.
        constexpr Vec2 kBelowTheCards{0.5f, 0.15f};
        driver.RunSeconds(kReadingSeconds);
        driver.Tap(Screen::Size() * kBelowTheCards);
        if (!driver.RunUntil([] { return !IsShown(PageType::ShowStageBoxRewardPage); }, kPageSeconds))
            Stuck("the box's rewards stay");
    } else {
        return false;
    }
    return true;
}

void CampaignBot::ReadTask()
{
    // It unrolls first. A task that is done pays, and may close the page by itself.
    constexpr int kLooks = 10;
    for (int look = 0; IsShown(PageType::StageTaskPage); ++look) {
        // Ten looks of 1.5 seconds make 15 seconds before it gives up. A look that finds neither
        // button costs only its wait.
        if (look == kLooks)
            Stuck("the task stays");
        driver.RunSeconds(kReadingSeconds);
        if (!TapIf("StageTaskPage/collect"))
            TapIf("StageTaskPage/ok");
    }
}

bool CampaignBot::CloseLeftOpen()
{
    // Pages of the bot's own errands, which stay open when a guide breaks one off. Only the
    // topmost is closed, one in each call, so the camp with the info page over it takes two passes
    // of Play.
    static const PageType kPages[] = {PageType::SoldiersCampPage,    PageType::SoldiersInfoPage,
                                      PageType::SoldiersUpdradePage, PageType::HeroRevivePage,
                                      PageType::BuildingUpgradePage, PageType::BuildingInfoPage};
    for (const PageType page : kPages) {
        if (Game::uiMgr->IsTopDialog(page)) {
            Close(page, ToText(page) + "/close");
            return true;
        }
    }
    return false;
}

void CampaignBot::PlayTurn()
{
    // Guides and dialogs come a moment after the map shows.
    constexpr float kSettlingSeconds = 2;
    // Ends the turn at once when one comes, so that Play can handle it; such a turn is not counted
    // below.
    if (driver.RunUntil([] { return GuideMgr::IsOnGuide() || Game::uiMgr->GetDialogShowCount() > 0; },
                        kSettlingSeconds))
        return;
    if (!Game::islandMgr->IsShowingPlayersGroup()) {
        VisitCity();
    } else {
        // The income is in the purse before recruiting spends it.
        CollectIncome();
        Revive();
        if (options.levelsUp)
            LevelUnitsUp();
        Recruit();
        // With the camp as full as it gets, as a player would go to the ladder.
        if (IsLadderDue()) {
            VisitCity(true);
        } else if (Game::user->GetPopulationCount(false) == 0 || !Attack()) {
            // Reached with an empty camp, for which Attack is not even tried, or when Attack finds
            // no island left.
            VisitCity();
            Wait();
        }
    }
    // A result or a wait sets this back to zero, so it grows only over turns that bring neither,
    // such as those where a horn made the bot turn away.
    if (++turnsWithoutProgress > kTurnsWithoutProgress)
        Stuck("many turns without a fight");
}

bool CampaignBot::Attack()
{
    const StageGroupCfg* cfg = StageGroupCfgMgr::Instance().GetDataByID(Game::islandMgr->StageGroupId());
    if (!cfg)
        Stuck("no map");
    // An island still open goes into just one of these lists. deferred holds those known to call
    // their neighbours, and is used only when nothing else is left.
    std::vector<Ref<Platform>> targets;
    std::vector<Ref<Platform>> deferred;
    for (int row = 0; row < cfg->height; ++row) {
        for (int col = 0; col < cfg->width; ++col) {
            const Ref<Platform> island = Game::islandMgr->GetPlatformByRowCol(row, col);
            if (!island || island->IsPlayer() || island->IsLocked() ||
                std::ranges::find(beaten, island->node->Name()) != beaten.end())
                continue;
            const bool isCalling = std::ranges::find(callers, island->node->Name()) != callers.end();
            (isCalling ? deferred : targets).push_back(island);
        }
    }
    if (targets.empty())
        targets = deferred;
    if (targets.empty())
        return false;
    // The boss last, and the weakest first.
    const auto strength = [](const Ref<Platform>& island) {
        // false sorts before true, so a plain island with 40 units, (false, 40), comes before the
        // boss with 10, (true, 10); the unit count decides only between islands alike in the first
        // part.
        return std::pair(island->Type() == StageType::PassStageGroup, island->GetBattleUnitsCount(false));
    };
    const Ref<Platform> target =
        *std::ranges::min_element(targets, [&](auto& a, auto& b) { return strength(a) < strength(b); });
    const std::string name = target->node->Name();
    if (!BringIntoView(*target))
        Stuck("the flag of " + name + " cannot be brought into view");
    Tap(name + "/flag");
    // The answer is not looked at: if the row never opens, the Tap below reports it.
    Await([] { return !Sight::Find("row/battle").empty(); }, kPageSeconds);
    Tap("row/battle");
    driver.RunFrames(kPromptFrames);
    if (IsShown(PageType::PromptPage)) {
        const std::string prompt = Sight::TextOf(*Sight::Find("PromptPage")[0]);
        // Two questions come on the same page and are told apart by their text. For this one btn2
        // goes on to the fight; for the other btn2 calls it off and btn1 accepts it.
        if (prompt.find(Localization::Get("HomePage_battleTip")) != std::string::npos) {
            // It has recruited what it could.
            Close(PageType::PromptPage, "PromptPage/btn2");
        } else if (targets != deferred) {
            // The horn calls the neighbours: it takes those first.
            callers.push_back(name);
            // The lists share no island, so they are equal only once deferred has taken the place
            // of an empty targets. Returning true without a fight keeps PlayTurn from waiting, and
            // the next turn picks another island.
            Close(PageType::PromptPage, "PromptPage/btn2");
            return true;
        } else {
            Close(PageType::PromptPage, "PromptPage/btn1");
        }
    }
    // Kept for CollectResult, which runs from Play after Fight has returned, and which puts the
    // island into beaten or counts a boss defeat.
    lastTarget = name;
    isBossTarget = target->Type() == StageType::PassStageGroup;
    Fight();
    return true;
}

void CampaignBot::Fight()
{
    // Skills are fired as they come ready, now and then, as a player's eye falls on them.
    constexpr int kLooksBetweenSkills = 12;
    constexpr int kSkills = 5;
    bool hasSummoned = false;
    int looks = 0;
    // The playing is done inside the condition that Await checks. Await looks at one check in five
    // and one look in twelve gets as far as the skills, so they are tried once in 60 checks.
    const bool isDone = Await(
        [&] {
            // Has to come first: CloseDialog would collect the result, and the page would be gone
            // before this could see it.
            if (IsShown(PageType::ResultPage))
                return true;
            if (FollowGuide() || CloseDialog() || ++looks % kLooksBetweenSkills != 0)
                return false;
            // Double speed, once the campaign offers it.
            if (!IsVisible("BattlePage/doubled"))
                TapIf("BattlePage/speed");
            // Stands after the speed button, so a fight left to itself is doubled as well.
            if (!options.fightsActively)
                return false;
            // Its charges then go on calling soldiers to the flag.
            hasSummoned = hasSummoned || TapIf("BattlePage/summon");
            for (int skill = 1; skill <= kSkills; ++skill) {
                // As its button shows.
                const std::vector<Ref<Node>> button = Sight::Find(fmt::format("BattlePage/skill{}", skill));
                const Ref<BattleSkillItem> item = button.empty() ? nullptr : button[0]->Get<BattleSkillItem>();
                if (item && item->IsCanRelease())
                    TapIf(Sight::NameOf(button[0]));
            }
            return false;
        },
        kLongestFightSeconds);
    if (!isDone)
        Stuck("a fight that does not end");
}

void CampaignBot::CollectIncome()
{
    // The shark pays for a tap, when it swims by in sight.
    TapIf("sharkZone");
    // Unlike the shark, this button has to be there: Tap throws if it cannot be reached.
    Tap("HomePage/income");
    OpenedBy(PageType::ResPage);
    Cash("ResPage");
    Close(PageType::ResPage, "ResPage/close");
}

void CampaignBot::Revive()
{
    if (!TapIf("HomePage/revive"))
        return;
    OpenedBy(PageType::HeroRevivePage);
    // Takes one free button after another until none is in reach.
    while (TapIf("hero/free"))
        driver.RunSeconds(kGlanceSeconds);
    if (IsShown(PageType::HeroRevivePage))
        Close(PageType::HeroRevivePage, "HeroRevivePage/close");
}

void CampaignBot::Recruit()
{
    if (Game::user->IsPopulationFull(false))
        return;
    Tap("HomePage/camp");
    OpenedBy(PageType::SoldiersCampPage);
    std::vector<std::string> offers;
    // Offers are numbered from 1, and the first number not in sight ends the list; a locked one is
    // passed over without ending it.
    for (int offer = 1; IsVisible(fmt::format("offer[{}]", offer)); ++offer) {
        if (!IsVisible(fmt::format("offer[{}]/lock", offer)))
            offers.push_back(fmt::format("offer[{}]/recruit", offer));
    }
    // Each kind its share, by holding its button, until the camp is full or the purse empty.
    constexpr float kPatientHoldSeconds = 1;
    constexpr float kLongestHoldSeconds = 20;
    // An empty list never enters the loop, which also keeps the division below from a zero
    // divisor. A round in which some hold changed the count is followed by another, with the
    // remaining room shared out anew, unless the camp is full.
    for (bool isRecruiting = !offers.empty(); isRecruiting;) {
        isRecruiting = false;
        const int room = Global::GetPopulationLimit() - Game::user->GetPopulationCount(true);
        // Rounded up, so that a small room still gives a share: 10 places among 3 offers make 4
        // each, and the full camp cuts the last hold short.
        const int share = (room + static_cast<int>(offers.size()) - 1) / static_cast<int>(offers.size());
        for (const std::string& offer : offers) {
            const int wanted = Game::user->GetPopulationCount(true) + share;
            int count = Game::user->GetPopulationCount(true);
            float sinceLast = 0;
            // Reach runs before Down, so if it throws, the finger has not been put down.
            driver.Down(Reach(offer));
            driver.RunUntil(
                [&] {
                    const int now = Game::user->GetPopulationCount(true);
                    // Adds up the time since the count last changed, one frame for each check;
                    // more than a second of it ends the hold, as when the purse is empty.
                    sinceLast = now == count ? sinceLast + 1.0f / Time::TargetFrameRate() : 0;
                    isRecruiting = isRecruiting || now != count;
                    count = now;
                    return now >= wanted || Game::user->IsPopulationFull(false) || sinceLast > kPatientHoldSeconds;
                },
                kLongestHoldSeconds);
            driver.Up();
        }
        isRecruiting = isRecruiting && !Game::user->IsPopulationFull(false);
    }
    // The formation that a refill before a fight restores.
    TapIf("SoldiersCampPage/save");
    Close(PageType::SoldiersCampPage, "SoldiersCampPage/close");
}

void CampaignBot::LevelUnitsUp()
{
    // As the camp button's mark shows.
    if (!SoldiersDataMgr::Instance().IsCanUpgradeSoldiers())
        return;
    Tap("HomePage/camp");
    OpenedBy(PageType::SoldiersCampPage);
    for (int offer = 1; IsVisible(fmt::format("offer[{}]", offer)); ++offer) {
        if (IsVisible(fmt::format("offer[{}]/lock", offer)))
            continue;
        Tap(fmt::format("offer[{}]/info", offer));
        OpenedBy(PageType::SoldiersInfoPage);
        for (std::int64_t medal = -1; medal != Game::user->Medal() && TapIf("SoldiersInfoPage/upgrade");) {
            medal = Game::user->Medal();
            driver.RunSeconds(kGlanceSeconds);
            if (IsShown(PageType::SkillUpgradeDescPage))
                Close(PageType::SkillUpgradeDescPage, "confirm");
        }
        Close(PageType::SoldiersInfoPage, "SoldiersInfoPage/close");
    }
    Close(PageType::SoldiersCampPage, "SoldiersCampPage/close");
}

// The ladder opens with one of the keep's levels, in the city.
bool CampaignBot::IsLadderDue() const
{
    // The keep's level counts only if it has risen since the last visit, so a visit that finds no
    // ladder is not repeated for its sake until the keep grows. Once tried, the ladder is no
    // longer due.
    return options.triesLadder && !outcome.ladder.isTried &&
           (isLadderOpen || Game::user->GetBuildingData(BuildingType::MainBuilding).level > keepLevelSeenInCity);
}

void CampaignBot::VisitCity(bool challenges)
{
    Tap("HomePage/city");
    OpenedBy(PageType::MainCityPage);
    driver.RunSeconds(kGlanceSeconds);
    if (TapIf("bank/zone")) {
        if (TapIf("collect")) {
            OpenedBy(PageType::BankPage);
            Cash("BankPage");
            Close(PageType::BankPage, "BankPage/close");
        } else {
            Tap("bank/zone");
        }
    }
    // While the ship sails in, its gift is seen before the middle of its zone is clear of the corner's buttons.
    if (IsVisible("ship/gift"))
        TapIf("ship/zone");
    // Taken before Build: a keep raised during this visit then stands above the level seen, and
    // IsLadderDue sends the bot back to look.
    keepLevelSeenInCity = Game::user->GetBuildingData(BuildingType::MainBuilding).level;
    isLadderOpen = IsVisible("MainCityPage/pvp");
    // A visit for the ladder leaves the builders as they were, as the plain campaign would.
    if (challenges && isLadderOpen && IsLadderDue())
        TryLadder();
    else if (options.levelsUp && !challenges)
        Build();
    LeaveCity();
}

void CampaignBot::LeaveCity()
{
    // Play calls this method too, for a visit that a guide has broken off.
    Tap("MainCityPage/fight");
    if (!driver.RunUntil([] { return !IsShown(PageType::MainCityPage); }, kPageSeconds))
        Stuck("the city does not lead to the map");
}

void CampaignBot::Build()
{
    // The keep first, since it opens the others' levels and new kinds of soldiers.
    static const char* const kZones[] = {"keep/zone",      "goldStore/zone", "woodStore/zone", "bank/zone",
                                         "northWall/zone", "southWall/zone", "westWall/zone",  "eastWall/zone",
                                         "tower1/zone",    "tower2/zone",    "tower3/zone",    "tower4/zone"};
    for (const char* zone : kZones) {
        if (!TapIf(zone))
            continue;
        if (!TapIf("upgrade")) {
            Tap(zone);
            continue;
        }
        driver.RunSeconds(kGlanceSeconds);
        if (IsShown(PageType::BuildingUpgradeDescPage)) {
            Close(PageType::BuildingUpgradeDescPage, "BuildingUpgradeDescPage/close");
            continue;
        }
        // A tip says why not.
        if (!IsShown(PageType::BuildingUpgradePage)) {
            TapIf(zone);
            continue;
        }
        // The purse tells whether the upgrade went through: if the gold has changed, the visit's
        // building is over, and if not, the next zone is tried.
        const std::int64_t gold = Game::user->Gold();
        Tap("BuildingUpgradePage/upgrade");
        driver.RunSeconds(kGlanceSeconds);
        if (IsShown(PageType::BuildingUpgradePage))
            Close(PageType::BuildingUpgradePage, "BuildingUpgradePage/close");
        // One builder.
        if (Game::user->Gold() != gold)
            return;
    }
}

void CampaignBot::TryLadder()
{
    Ladder& ladder = outcome.ladder;
    // Set before anything can throw, so a guide that breaks in cannot bring about a second try.
    // From here on Play again stops at the group asked for.
    ladder.isTried = true;
    ladder.group = Game::user->StageGroup();
    ladder.keepLevel = Game::user->GetBuildingData(BuildingType::MainBuilding).level;
    ladder.army = Game::user->GetBattleAllSoliderCount();
    Tap("MainCityPage/pvp");
    OpenedBy(PageType::PVPPage);
    if (!Await([] { return !Sight::Find("challenge").empty(); }, kPageSeconds))
        Stuck("the ladder offers no challenge");
    Tap("challenge");
    OpenedBy(PageType::PVPChallengePage);
    std::size_t weakest = 0;
    for (int row = 1; IsVisible(fmt::format("PVPChallengePage/rival[{}]", row)); ++row) {
        // Its army, as "soldiers/limit".
        const auto army = Sight::Find(fmt::format("PVPChallengePage/rival[{}]/army/text", row));
        // atoi stops at the slash, so 35/60 counts as 35. A rival without the text counts as 0.
        ladder.rivals.push_back(army.empty() ? 0 : std::atoi(Sight::TextOf(*army[0]).c_str()));
        if (ladder.rivals.back() < ladder.rivals[weakest])
            weakest = ladder.rivals.size() - 1;
    }
    if (ladder.rivals.empty())
        Stuck("the ladder lists no rival");
    // weakest counts from 0 and the rows from 1. Of rivals with equal armies the first is taken.
    Tap(fmt::format("PVPChallengePage/rival[{}]/fight", weakest + 1));
    // The guide to a hero's skill may start in it.
    if (!Await([&] { return !FollowGuide() && !Sight::Find("ResultPage/collect").empty(); }, kLongestFightSeconds))
        Stuck("a ladder fight that does not end");
    // Read before cashing takes the page away. CollectResult is not used, so this fight stays out
    // of the group's row.
    ladder.isWon = IsVictory();
    Cash("ResultPage");
    if (!Await([] { return !Sight::Find("challenge").empty(); }, kPageSeconds))
        Stuck("the ladder does not come back");
    Close(PageType::PVPPage, "PVPPage/close");
    OpenedBy(PageType::MainCityPage);
}

void CampaignBot::Cash(const std::string& page)
{
    // The video is tried first, and the plain button serves when there is no video or its collect
    // button does not come in time. A page with nothing to collect is no failure.
    if (TapIf(page + "/video") &&
        Await([] { return !Sight::Find("VideoPlaceholder/collect").empty(); }, kPageSeconds)) {
        Tap("VideoPlaceholder/collect");
        driver.RunSeconds(kGlanceSeconds);
    } else {
        TapIf(page + "/collect");
    }
    driver.RunSeconds(kGlanceSeconds);
}

void CampaignBot::OpenedBy(PageType page)
{
    if (!driver.RunUntil([&] { return IsShown(page); }, kPageSeconds))
        Stuck(ToText(page) + " does not open");
    driver.RunSeconds(kGlanceSeconds);
}

void CampaignBot::Close(PageType page, const std::string& button)
{
    // A page that is already gone is fine, so callers need not check for those that close by
    // themselves.
    if (!IsShown(page))
        return;
    Tap(button);
    if (!driver.RunUntil([&] { return !IsShown(page); }, kPageSeconds))
        Stuck(button + " does not close " + ToText(page));
}

void CampaignBot::Wait()
{
    // Each wait after which it still wins nothing is twice as long, up to a limit.
    constexpr std::int64_t kLongestWaitSeconds = 2 * 60 * 60;
    // Skip gets milliseconds, while the record and the patience are kept in seconds.
    WallClock::Skip(waitSeconds * 1000);
    Record(Game::user->StageGroup()).waitedSeconds += waitSeconds;
    // A wait of 5000 seconds is followed by one of 7200, not 10000; a win brings it back to the
    // shortest.
    waitSeconds = std::min(waitSeconds * 2, kLongestWaitSeconds);
    turnsWithoutProgress = 0;
    // Without this Attack would go on passing over the islands that won, and the wait would change
    // nothing for them.
    beaten.clear();
    driver.RunFrames();
}

bool CampaignBot::Await(const std::function<bool()>& holds, float seconds)
{
    // Looking for a thing walks the whole scene.
    constexpr int kFramesBetweenLooks = 5;
    int frames = 0;
    // The first check looks at once, and after it every fifth. holds may itself tap and run
    // frames, as in Fight, so frames can pass inside a check.
    return driver.RunUntil([&] { return frames++ % kFramesBetweenLooks == 0 && holds(); }, seconds);
}

bool CampaignBot::TapIf(std::string_view place)
{
    // True after a tap; false if the place is missing, covered, or gone before the finger came
    // down. If it is there but covered while a guide is on, Interrupted is thrown, so that Play
    // can follow the guide.
    const std::vector<Ref<Node>> found = Sight::Find(place);
    const bool isInReach = std::ranges::any_of(found, [](const Ref<Node>& node) { return !Sight::Obstacle(node); });
    if (!isInReach && !found.empty() && GuideMgr::IsOnGuide())
        throw Interrupted();
    if (!isInReach)
        return false;
    try {
        driver.Tap(driver.Reach(place));
        return true;
    } catch (const Error&) {
        // It went while the finger waited for it to come to rest.
        return false;
    }
}

void CampaignBot::Tap(std::string_view place)
{
    // For places that must be there: where TapIf returns false, this throws.
    driver.Tap(Reach(place));
}

Vec2 CampaignBot::Reach(std::string_view place)
{
    try {
        return driver.Reach(place);
    } catch (const Error& failure) {
        // A failure during a guide is put down to the guide and only drops the action; otherwise
        // the driver's message ends the run.
        if (GuideMgr::IsOnGuide())
            throw Interrupted();
        Stuck(failure.what());
    }
}

bool CampaignBot::BringIntoView(const Platform& island)
{
    // The island's menu opens above and below its flag.
    constexpr float kMiddle = 0.3f;
    // A drag that brings it no nearer, in pixels, finds the camera at its bounds.
    constexpr float kLeastProgress = 1;
    const Vec2 centre = Screen::Size() * 0.5f;
    const Vec2 reach = Screen::Size() * kMiddle;
    const std::string flag = island.node->Name() + "/flag";
    // However far the camera was left, on however wide a map.
    for (float distance = std::numeric_limits<float>::infinity();;) {
        // The way the island has to move on the screen to reach its middle.
        const Vec2 shift = centre - Camera::Main()->WorldToScreen(island.node->Position());
        const std::vector<Ref<Node>> found = Sight::Find(flag);
        const bool isInReach = !found.empty() && !Sight::Obstacle(found[0]);
        // The first distance is infinite, so the first pass is never taken for the bounds. After
        // that each drag must bring the island at least a pixel nearer, which is why the loop
        // ends.
        const bool isAtBounds = shift.Length() > distance - kLeastProgress;
        // At the bounds the flag need not be near the middle, only in reach.
        if (isInReach && (isAtBounds || (std::abs(shift.x) < reach.x && std::abs(shift.y) < reach.y)))
            return true;
        if (GuideMgr::IsOnGuide())
            throw Interrupted();
        if (isAtBounds)
            return false;
        distance = shift.Length();
        // One drag covers at most 0.3 of the screen each way and lies evenly about its centre. On
        // a width of 1334 that is 400, so an island 900 off takes two drags, to about 500 and then
        // 100, if the map keeps up with the finger.
        const Vec2 step{std::clamp(shift.x, -reach.x, reach.x), std::clamp(shift.y, -reach.y, reach.y)};
        // A slow end leaves no glide.
        driver.Down(centre - step * 0.5f);
        driver.MoveTo(centre + step * 0.5f, Driver::kDragLegSeconds);
        driver.MoveTo(centre + step * 0.5f + Vec2{0, 1}, Driver::kDragLegSeconds);
        driver.Up();
        driver.RunSeconds(kGlanceSeconds);
    }
}

[[noreturn]] void CampaignBot::Stuck(const std::string& what)
{
    // The names of all that can be touched go into the message, to show where the run stood. The
    // user and the page manager must exist by now, which Play waits for first.
    std::vector<std::string> touchables;
    for (const Ref<Node>& node : Sight::Touchables())
        touchables.push_back(Sight::NameOf(node));
    throw Error(fmt::format("stuck in group {} on {} with {} dialogs: {}\n  within reach: {}", Game::user->StageGroup(),
                            ToText(Game::uiMgr->CurShowPageType()), Game::uiMgr->GetDialogShowCount(), what,
                            Join(touchables, ", ")));
}
