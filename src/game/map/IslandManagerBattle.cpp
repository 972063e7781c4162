/*
 * Carries a campaign fight from the order to its recorded outcome. EmBattle moves the army to the
 * last island before the target, GotoBattle notes the army's state in a Battle and starts the
 * fight, and OnBattleResult books losses, islands and rewards before it opens the result page.
 * Closing that page raises new islands and leads to the task page, the speaker or the home page.
 * The Battle travels inside the result callback, so nothing about a fight is kept in the manager.
 * Progress is saved before the page opens and does not depend on its being closed.
 */
#include "engine/core/Log.h"
#include "game/army/ResultParam.h"
#include "game/battle/BattleMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/guide/BattleTriggers.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/WomenMsg.h"
#include "game/home/HomePageGuide.h"
#include "game/home/StageTaskPage.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/net/NetUtils.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalRewards.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"
#include "game/ui/UIManager.h"

// One campaign fight, from the order until its outcome is recorded.
struct IslandManager::Battle {
    // A win is tested first. Flee and fail are both losses and differ in whether units were left
    // on the camp.
    const char* ResultWord() const { return result.isWin ? "win" : result.isFlee ? "flee" : "fail"; }
    void Track() const;

    Ref<Platform> targetPlatform;
    // The army as it went in.
    OrderedMap<int, int> startInfo;
    int soldiersCount = 0;
    std::vector<int> heroIds;
    Json soldierInfo;

    ResultParam result;
    std::vector<int> afterHeroIds;
    // The neighbours whose garrisons came to help, and did not return.
    std::vector<Ref<Platform>> fallen;
    // The rewards of the stage group's task, owed when the win passes the group.
    std::vector<int> taskGrants;
};

namespace {

constexpr int kFirstIdAfterSoldiers = 100;
constexpr float kSpeakerDelay = 1.5f;

// Ids from 100 up are left out of the sum: an army of 10 of id 3, 5 of id 7 and 1 of id 101 counts
// 15.
int CountSoldiers(const OrderedMap<int, int>& army)
{
    int soldiers = 0;
    for (const auto& [id, count] : army)
        soldiers += id < kFirstIdAfterSoldiers ? count : 0;
    return soldiers;
}

void RecordHeroDeaths(const std::vector<SoliderData>& losses, int stageId)
{
    bool hasHeroDied = false;
    for (const SoliderData& loss : losses) {
        // Only a hero with a loss of exactly one is booked as dead. The event below is sent once
        // per fight, however many heroes fell.
        if (loss.count == 1 && BattleUnitTypeOf(loss.id) == BattleUnitType::Hero) {
            Game::user->HeroDie(loss.id);
            hasHeroDied = true;
        }
    }
    if (hasHeroDied)
        AnalyticsMgr::LogEvent("hero_die", "stage", stageId);
}

bool IsSpeakerDue()
{
    return GuideMgr::IsGuiding(GuideType::WomenMsg, 0);
}

void ShowHomePage()
{
    Game::uiMgr->ShowPage(PageType::HomePage);
}

// The first group's task is not shown, and pays nothing.
bool ShowsTaskOf(int passedGroup)
{
    return passedGroup != 1;
}

void ShowPassedGroupsTask(std::vector<int> grants)
{
    // RecordWin has moved the player on to the next group by now, so the group that was passed is
    // one less.
    const int passedGroup = Game::user->StageGroup() - 1;
    // Holds copies, because it may run long after this function has returned, when the speaker has
    // finished.
    const auto showTask = [passedGroup, grants] {
        Game::uiMgr->ShowDialog(PageType::StageTaskPage,
                                {StageTaskPage::Param{passedGroup, true, ShowHomePage, grants}});
    };
    if (!ShowsTaskOf(passedGroup)) {
        ShowHomePage();
    } else if (passedGroup == 2 && IsSpeakerDue()) {
        // After group 2 the speaker comes first if she is due, and the task page waits for her
        // end.
        WomenMsg::Instance->node->SetActive(true);
        WomenMsg::Instance->OnShowEnd = showTask;
    } else {
        showTask();
    }
}

} // namespace

void IslandManager::EmBattle(Ref<Platform> target)
{
    // An island that the player already holds is no target here; moving there is the work of
    // TransferToOtherPlanform.
    if (!playerPlatform || !IsShowingPlayersGroup() || Global::IsArmyOnTheMove() || target->IsPlayer())
        return;
    const auto cells =
        GetLastTwoBattleIsland(playerPlatform->Row(), playerPlatform->Col(), target->Row(), target->Col());
    if (!cells)
        return;

    // With the camp at (0, 0) and the target at (2, 0) this is the island at (1, 0). If the target
    // lies next to the camp, it is the camp itself and no units have to move.
    const Ref<Platform> staging = GetPlatformByRowCol(cells->first.y, cells->first.x);
    const bool isInstant = staging == playerPlatform;
    // The staging island becomes the camp and takes over the units of the old one. This comes
    // before GotoBattle, which starts the fight from playerPlatform.
    if (!isInstant)
        staging->AddBattleUnits(std::exchange(playerPlatform, staging)->RemoveAllBattleUnits(false));
    // No island takes taps until BattleOver turns them on again.
    for (const auto& [key, island] : platforms)
        island->SetIsCanClickFlag(false);
    Global::GameStatus = GAMESTATUS::TRANSFER_CAMP;
    Game::uiMgr->HidePage(PageType::HomePage);
    GotoBattle(target, isInstant);
}

std::optional<std::pair<Cell, Cell>> IslandManager::GetLastTwoBattleIsland(int startRow, int startCol, int endRow,
                                                                           int endCol)
{
    const std::optional<Route> route = GetAstarPath(startRow, startCol, endRow, endCol);
    if (!route)
        Log::Debug("无法进行战斗");
    if (!route || !GetPlatformByRowCol(endRow, endCol))
        return std::nullopt;
    // The route leaves out the start, so a route of one cell means the target is next to it, and
    // the attack is made from the start. Cells are written column first, unlike the parameters.
    return std::pair(route->size() >= 2 ? (*route)[route->size() - 2] : Cell{startCol, startRow}, Cell{endCol, endRow});
}

void IslandManager::GotoBattle(Ref<Platform> target, bool isInstant)
{
    if (target == playerPlatform)
        return;
    // Searches again because the camp may just have moved to the staging island; astarPath then
    // holds the route from there.
    if (!RouteFromCamp(*target)) {
        Log::Debug("无法进行战斗");
        return;
    }
    Log::Debug("GotoBattle 00");
    WallDefenseTrigger::OnStartBattle(playerPlatform, target);
    CallHelpTrigger::OnStartBattle(playerPlatform, target);

    // Taken before the fight, since the log and the tracking need the army as it was before any
    // losses.
    const OrderedMap<int, int> army = playerPlatform->GetSummarySoliders();
    Battle battle{target, army, CountSoldiers(army), Game::user->GetBattleHeroIds(),
                  Game::user->GetBattleSolidersInfo()};
    // The callback owns its copy of the battle, and is mutable because OnBattleResult fills in the
    // result. The Ref keeps the manager alive until the fight ends.
    const auto onResult = [self = Ref(this), battle](bool isWin) mutable { self->OnBattleResult(battle, isWin); };
    Game::battleMgr->StartFightBetween(playerPlatform, target, onResult, BattleType::Stage, isInstant);
}

void IslandManager::OnBattleResult(Battle& battle, bool isWin)
{
    BattleOver();
    const int stageId = battle.targetPlatform->StageId();
    const std::vector<SoliderData> losses = Game::battleMgr->GetMyBattleSoliderDamageInfo();
    RecordHeroDeaths(losses, stageId);
    battle.result = {.stageId = stageId,
                     .isWin = isWin,
                     .isFlee = !isWin && playerPlatform->GetBattleUnitsCount(false) > 0,
                     .rewardInfos = Global::GetStageRewardInfosByStage(stageId)};
    CollectAndSendLog(battle.ResultWord(), stageId, battle.startInfo, losses);
    // Noted before RecordWin, which may move the player on to the next group.
    Global::curPassStageGroup = Game::user->StageGroup();

    // Comes before RecordWin, whose test for a passed group counts the passed islands, these
    // included. It runs after a loss too, since helpers can fall in a fight that is lost.
    TakeFallenNeighbours(battle);
    isWin ? RecordWin(battle) : RecordLoss(battle);
    // Islands may have changed hands above, and routes have to pass over the won ones from now on.
    RefreshObstacles();
    // Copies what the closing needs, because the battle will be gone by then. If the group was
    // passed, no neighbours are raised, as its map is finished.
    battle.result.onClose = [self = Ref(this), fallen = battle.fallen, isWin, isPass = battle.result.isPassStageGroup,
                             grants = battle.taskGrants] {
        for (const Ref<Platform>& island : isPass ? decltype(fallen)() : fallen)
            self->UnLockPlatformsAround(island);
        isWin ? self->OnWinClosed(isPass, grants) : ShowHomePage();
    };
    Game::uiMgr->ShowDialog(PageType::ResultPage, {battle.result});
    if (!isWin && IsSpeakerDue())
        GuideMgr::EndGuide();

    HomePageGuide::OnBattleOver();
    // Losses are tracked in every group, wins only once the player is past the first. The group is
    // read after RecordWin, so the win that completes group 1 counts.
    if (!isWin || Game::user->StageGroup() > 1)
        battle.Track();
    // Must follow Track, which reports whether this was the first failure.
    if (!isWin)
        Game::user->SetIsFisrtFail(false);
}

void IslandManager::TakeFallenNeighbours(Battle& battle)
{
    for (const Ref<Platform>& island : Game::battleMgr->GetAroundPlatforms()) {
        // Takes only unlocked enemy islands whose garrison is gone and which are not passed yet,
        // so that none is counted twice.
        if (island->IsLocked() || island->IsPlayer() || island->GetBattleUnitsCount(true) > 0 ||
            Game::user->IsPassStage(island->Index()))
            continue;
        Game::user->PassStage(island->Index());
        island->ChangeFlagToPlayer();
        island->SetIsPlayer(true);
        battle.fallen.push_back(island);
    }
}

void IslandManager::RecordWin(Battle& battle)
{
    const Ref<Platform> target = battle.targetPlatform;
    target->SetIsPlayer(true);
    // The target is made the camp first, so the code after this already sees the army's new place.
    std::exchange(playerPlatform, target)->TransferToOtherPlanform(target);
    for (const int id : Tools::ParseStageUnitIds(target->StageId()).Keys())
        Game::user->AddEnemyToHandbook(id);
    Game::user->SetIndexPos(target->Index());
    Game::user->PassStage(target->Index());
    target->SaveBattleUnitsInfo();
    battle.afterHeroIds = Game::user->GetBattleHeroIds();

    Log::Debug("========= EnemyIslandTotalCount" + ToText(EnemyIslandTotalCount()));
    Log::Debug("========= GetPassStageCount" + ToText(Game::user->GetPassStageCount()));
    // A map of 6 islands has a total of 5, as the starting island is not counted. The group is
    // passed at 5 passed islands, or at once by winning an island of the passing type.
    battle.result.isPassStageGroup =
        target->Type() == StageType::PassStageGroup || EnemyIslandTotalCount() == Game::user->GetPassStageCount();
    if (battle.result.isPassStageGroup) {
        AnalyticsMgr::LogEvent("stage_group_pass", "stageGroup", Game::user->StageGroup());
        Game::user->PassStageGroup();
        // Read after PassStageGroup, hence the minus one. The rewards are noted as owed here,
        // before any page is shown, and their grants go along to the task page.
        if (const int passedGroup = Game::user->StageGroup() - 1; ShowsTaskOf(passedGroup))
            battle.taskGrants = StageTaskPage::OweRewards(passedGroup);
    }
}

void IslandManager::RecordLoss(Battle& battle)
{
    // Both sides are saved, so the next attempt meets the garrison as this fight left it.
    playerPlatform->SaveBattleUnitsInfo();
    battle.targetPlatform->SaveBattleUnitsInfo();
    battle.afterHeroIds = Game::user->GetBattleHeroIds();
    Global::CalcStageFailRewards(battle.result, Game::battleMgr->GetOtherBattleSoliderDamageInfo());
}

void IslandManager::OnWinClosed(bool isPassStageGroup, const std::vector<int>& taskGrants)
{
    if (isPassStageGroup) {
        ShowPassedGroupsTask(taskGrants);
        return;
    }
    // RecordWin has made the won island the camp, so its neighbours are the ones to raise.
    UnLockPlatformsAround(playerPlatform);
    // With the tutorial switched off no speaker comes: the home page returns in her place.
    if (Game::user->StageGroup() == 1 && playerPlatform->Col() == 1 && Game::gameMgr->isGuide)
        Tools::DelayTime(this, kSpeakerDelay, ShowHomePage);
    else if (IsSpeakerDue())
        WomenMsg::Instance->node->SetActive(true);
    else
        ShowHomePage();
}

void IslandManager::Battle::Track() const
{
    constexpr float kFillSteps = 4;
    // The army's size in quarters of the population limit, rounded down: 30 soldiers with a limit
    // of 80 give 0.375 * 4 = 1.5, and so 1.
    const float fill =
        Math::Fraction(static_cast<float>(soldiersCount), static_cast<float>(Global::GetPopulationLimit()));
    // The state before the fight comes from the copies in the battle, while the soldiers
    // afterwards are read from the user now. It must therefore run after the outcome is recorded.
    TrackingMgr::LogEvent("battle_end", {
                                            {"stage", result.stageId},
                                            {"isFisrtFail", !result.isWin && Game::user->IsFisrtFail()},
                                            {"result", ResultWord()},
                                            {"beforeHeroIds", heroIds},
                                            {"beforeSodiersInfoNew", soldierInfo},
                                            {"afterHeroIds", afterHeroIds},
                                            {"afterSodiersInfoNew", Game::user->GetBattleSolidersInfo()},
                                            {"soldiersState", Math::FloorInt(fill * kFillSteps)},
                                            {"heroState", static_cast<int>(std::ssize(Game::user->GetUnLockHero()) -
                                                                           std::ssize(heroIds))},
                                        });
}

void IslandManager::BattleOver()
{
    for (const auto& [key, island] : platforms) {
        // Locked islands stay closed to taps.
        if (!island->IsLocked())
            island->SetIsCanClickFlag(true);
    }
    tranSummonFlag->SetActive(false);
    // Comes after any change of camp, as the sides depend on where the army stands. OnBattleResult
    // calls this before it records a win; UnLockPlatformsAround then sets the sides around the new
    // camp.
    UpdatePlayerAttackEnterPlatformDir();
}

void IslandManager::CollectAndSendLog(const std::string& result, int stageId, const OrderedMap<int, int>& startInfo,
                                      const std::vector<SoliderData>& losses) const
{
    const User& user = *Game::user;
    // Fights in the first group are not logged.
    if (user.StageGroup() < 2)
        return;
    std::string text = Format("wood:{0} | gold:{1} | diamon:{2} | {3} | {4} | {5} | {6}/{7} | ", user.Wood(),
                              user.Gold(), user.Diamond(), user.StageGroup(), stageId, result, CountSoldiers(startInfo),
                              Global::GetPopulationLimit());
    // Each entry is written as id and count, so 10 of id 3 and 1 of id 101 give "3-10;101-1;". The
    // losses use the same form, without those of zero.
    for (const auto& [id, count] : startInfo)
        text += Format("{0}-{1};", id, count);
    text += " | ";
    for (const SoliderData& loss : losses) {
        if (loss.count >= 1)
            text += Format("{0}-{1};", loss.id, loss.count);
    }
    NetUtils::SendLog(text);
}
