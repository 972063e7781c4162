/*
 * Runs a fight between two islands, from lining up to sending the survivors home. Starting a fight
 * takes the units off both platforms into lists; Tick then moves everything, takes in newcomers,
 * removes the dead, hands out targets and checks for the end. OnFightOver records the survivors
 * and, after a celebration, OnBattleWin or OnBattleFail returns units and reports the result
 * through the callback. Units that arrive mid-fight wait in the toAdd lists until
 * JoinPendingUnits, so the unit lists do not grow while they are walked. Clear resets this state
 * and comes first in every start.
 */
#include "game/battle/BattleMgr.h"

#include "engine/core/Log.h"
#include "engine/render/Rendering.h"
#include "game/army/pages/ResultPage.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/BulletManager.h"
#include "game/battle/Door.h"
#include "game/battle/skills/ReinforcementSkills.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/fx/EffectManager.h"
#include "game/map/Astar.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <limits>

namespace {

// How far from the gate the units that the horn calls gather.
constexpr float kRallyRadius = 0.5f;
// Puts a fallen hero before any number of soldiers.
constexpr int kHeroLossWeight = 10001;

void MoveAll(UnitList& from, UnitList& to)
{
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

float SumOfHp(const UnitList& units)
{
    float sum = 0;
    for (const UnitPtr& unit : units)
        sum += unit->GetHp();
    return sum;
}

// Newcomers can outnumber the fallen of their kind; that is no negative loss.
std::vector<SoliderData> Losses(const OrderedMap<int, int>& before, const OrderedMap<int, int>& after)
{
    std::vector<SoliderData> losses;
    for (const auto& [id, count] : before)
        losses.push_back({id, std::max(count - after.Get(id), 0)});
    return losses;
}

// For a fight that is broken off. The dead are seen to by their death.
void Dismiss(UnitList& units, Ref<Platform> island)
{
    // The list is emptied before the walk, so whatever the calls below set off finds it empty and
    // cannot disturb the loop.
    for (const UnitPtr& unit : std::exchange(units, {})) {
        if (!unit->IsAlive())
            continue;
        // Summoned units have no place on an island after the fight, and without an island there
        // is nowhere to send the others.
        if (unit->IsSummoned() || !island) {
            unit->Remove();
        } else {
            unit->FightOver();
            island->AddBattleUnit(unit, {});
        }
    }
}

void HideBottomButtons()
{
    Game::uiMgr->PostNotification(PageType::BattlePage, Args{UINotifyType::BattlePageHideBottomBtns});
}

} // namespace

void BattleMgr::StartFightBetween(Ref<Platform> player, Ref<Platform> other, Callback<bool> onResult, BattleType type,
                                  bool isInstantBattle)
{
    // Must come before the new platforms are stored: it sends leftover units back to the old ones
    // and then nulls the fields.
    Clear();
    playerPlatform = player;
    otherPlatform = other;
    onFightResultCallback = std::move(onResult);
    // The two gates face each other across the bridge: the defender's is the one to be stormed,
    // the player's its counterpart.
    battleDoor = other->GetDoor(other->GetPlatformDir(player));
    myDoor = player->GetDoor(player->GetPlatformDir(other));
    // From wherever the map was left.
    if (Game::sceneCameraControl)
        Game::sceneCameraControl->LookAtFight(battleDoor->Position());
    // The fight gets a random source of its own, seeded once here. Start and Tick switch to it
    // through UseFightRandom.
    fightRandom = RandomSource(Random::Between(0, std::numeric_limits<int>::max()));
    SetBridgeZones(true);
    Game::audioMgr->PlayBackgroundMusic(SoundDefine::musicBattleBackground);

    // The platforms are captured by value, since this may run long after the call has returned.
    const Action open = [=, this] { StartFightBetween(player, other, type); };
    if (isInstantBattle)
        open();
    else
        Embattle([this, open] { emDelaySeq = Tools::DelayTime(this, Global::beforeFightDelayTime, open); });
    Game::uiMgr->ShowPage(PageType::BattlePage, Args{BattleType::Move});
}

void BattleMgr::Embattle(Action onLinedUp)
{
    Global::GameStatus = GAMESTATUS::TRANSFER_CAMP;
    const Action report = [onLinedUp, awaited = 2, self = Ref(this), gate = battleDoor]() mutable {
        // The walkers of a fight that was cleared still arrive.
        if (--awaited == 0 && self && self->battleDoor == gate)
            onLinedUp();
    };
    const Dir towardPlayer = battleDoor->GetDir();
    // Each army lines up on the side that faces the other. If the player's island lies above, the
    // defenders take their upper edge and the player's units their lower one.
    playerPlatform->Embattle(Tools::Inversed(towardPlayer), report, false);
    otherPlatform->Embattle(towardPlayer, report, false);
}

void BattleMgr::StartFightBetween(Ref<Platform> player, Ref<Platform> other, BattleType type)
{
    myBattleUnits = player->RemoveAllBattleUnits(false);
    myBattleUnitsBefore = Tools::ToSummarySoliders(myBattleUnits);
    otherBattleUnits = other->RemoveAllBattleUnits(false);
    // Has to precede the summary and Enlist, so that boxes and tombs count neither among the
    // possible losses nor in the defenders' health.
    HoldBackBoxesAndTombs();
    otherBattleUnitsBefore = Tools::ToSummarySoliders(otherBattleUnits);
    player->SetFighting(true);
    other->SetFighting(true);

    Global::warriorInBattleCount = 0;
    myAllHp = Enlist(myBattleUnits, player);
    otherAllHp = Enlist(otherBattleUnits, other);
    if (std::exchange(Global::GameStatus, GAMESTATUS::FIGHTING) == GAMESTATUS::FIGHTING) {
        Log::Error("StartFightBetween 已经在战斗中");
        return;
    }

    SetSummoningAllowed(true);
    AnalyticsMgr::LogEvent("fight_start", "stage", other->StageId());
    Game::uiMgr->HidePage(PageType::BattlePage);
    Game::uiMgr->ShowPage(PageType::BattlePage, Args{type});
    // To the fight's clock, unless a guide paused it while the armies lined up.
    SetIsPaused(m_isPuased);

    const auto random = UseFightRandom();
    if (IsDoorBroken())
        Fight();
    else
        StartSiege();
    Log::Debug("StartFightBetween");
}

void BattleMgr::HoldBackBoxesAndTombs()
{
    // Runs backwards because erasing moves the later entries forward. With soldier, box, tomb, the
    // tomb goes at index 2 and the box at 1, and index 0 is still the soldier.
    for (std::size_t i = otherBattleUnits.size(); i-- > 0;) {
        // A copy, not a reference: the erase below would otherwise change the very element it
        // compares with.
        const UnitPtr unit = otherBattleUnits[i];
        if (unit->IsBox()) {
            boxBattleUnits.push_back(unit);
        } else if (dynamic_cast<SkillType33*>(unit->Skill()) != nullptr) {
            tombBattleUnits.push_back(unit);
            // Tombs miss Enlist, so they are started here.
            unit->StartBattle();
        } else {
            continue;
        }
        unit->lastPlaform = otherPlatform;
        std::erase(otherBattleUnits, unit);
    }
    isExsitBoxUnits = !boxBattleUnits.empty();
}

// Gives the health that the units bring.
float BattleMgr::Enlist(UnitList& units, Ref<Platform> home)
{
    SortAsDistanceToPosition(units, Midpoint());
    // Summed before StartBattle, so the total holds the health on arrival even if starting a unit
    // changes it.
    const float hp = SumOfHp(units);
    for (const UnitPtr& unit : units) {
        unit->lastPlaform = home;
        unit->StartBattle();
        // Counts melee units only: three swordsmen and two archers add 3. RemoveDeath takes them
        // off by the same test, and the two must stay in step.
        Global::warriorInBattleCount += unit->IsRemote() ? 0 : 1;
    }
    return hp;
}

void BattleMgr::StartSiege()
{
    // Assassins use their skill instead of storming the gate; KeepSiegeGoing sends them there if
    // nobody else is left to do it.
    for (const UnitPtr& unit : myBattleUnits) {
        if (unit->IsAssassinator())
            unit->ReleaseSkill();
        else
            unit->GoToAttackDoor(battleDoor);
    }
    battleDoor->OnDoorBroken = nullptr;
    otherPlatform->EmbattleAction(otherBattleUnits, battleDoor->GetDir(), {}, false);
    // In transfer, they would open the gate for the attackers.
    for (const UnitPtr& unit : otherBattleUnits)
        unit->SetIsInTransferState(false);
}

void BattleMgr::Tick(float dt)
{
    if (IsPaused())
        return;
    // Tweens on the manual clock move here alone in this class, so a pause, which returns above,
    // freezes them with the units.
    Tweens::Advance(TweenClock::Manual, dt);

    const auto random = UseFightRandom();
    EffectManager::Tick(dt);
    BulletManager::Tick(dt);
    TickUnits(dt);
    // Waits until the units have been ticked, since their skills can add units to the very side
    // being walked.
    JoinPendingUnits();
    // Bullets, effects and units go on moving after the end, during the celebration; the rules
    // below do not.
    if (Global::GameStatus != GAMESTATUS::FIGHTING || !battleDoor)
        return;

    RemoveDeath();
    // The side that picks targets first changes with each tick, so that neither keeps the
    // advantage.
    FindingAttackTarget(Side(isMyFirst), Side(!isMyFirst));
    isMyFirst = !isMyFirst;
    // Comes before the check for the end, because tombs that join the defenders can keep the fight
    // going.
    if (IsASideEmpty())
        ReleaseTombs();
    BoxFinalAttack(otherBattleUnits);
    CheckFightOver();
    // The status is read again because CheckFightOver may just have ended the fight.
    if (Global::GameStatus == GAMESTATUS::FIGHTING && !IsDoorBroken())
        KeepSiegeGoing();
}

void BattleMgr::TickUnits(float dt)
{
    // Both armies get their PreTick before either gets its Tick, so no unit acts on an opponent
    // that is not yet prepared.
    for (const UnitPtr& unit : myBattleUnits)
        unit->PreTick(dt);
    for (const UnitPtr& unit : tombBattleUnits)
        unit->Tick(dt);
    // Backwards, because one that arrives leaves the list.
    for (std::size_t i = arroundBattleUnits.size(); i-- > 0;)
        arroundBattleUnits[i]->Tick(dt);
    for (const UnitPtr& unit : otherBattleUnits)
        unit->PreTick(dt);
    for (const UnitPtr& unit : myBattleUnits)
        unit->Tick(dt);
    for (const UnitPtr& unit : otherBattleUnits)
        unit->Tick(dt);
}

void BattleMgr::JoinPendingUnits()
{
    MoveAll(toAddMyBattleUnits, myBattleUnits);
    MoveAll(toAddOtherBattleUnits, otherBattleUnits);
}

void BattleMgr::RemoveDeath()
{
    // The test also counts, which works because erase_if applies it exactly once to each unit.
    const auto hasFallen = [](const UnitPtr& unit) {
        if (!unit->IsAlive() && !unit->IsRemote())
            Global::warriorInBattleCount--;
        return !unit->IsAlive();
    };
    std::erase_if(myBattleUnits, hasFallen);
    std::erase_if(otherBattleUnits, hasFallen);
}

void BattleMgr::ReleaseTombs()
{
    // On later ticks the list is empty and nothing moves.
    MoveAll(tombBattleUnits, otherBattleUnits);
    SkillType33::canRelease = true;
}

// Assassins and summoned units have no orders while the gate stands. Left alone, they must take it on themselves.
void BattleMgr::KeepSiegeGoing()
{
    const auto isOnGate = [](const UnitPtr& unit) { return unit->HasValidAttackDoor() && !unit->IsIdleState(); };
    // Ranged units alone do not count as holding the siege, even when they are at the gate, so
    // they go on to the loop below.
    const bool areAllRanged = std::ranges::all_of(myBattleUnits, &BattleUnit::IsRemote);
    if (!areAllRanged && std::ranges::any_of(myBattleUnits, isOnGate))
        return;

    const bool areAllAssassins = std::ranges::all_of(myBattleUnits, &BattleUnit::IsAssassinator);
    for (const UnitPtr& unit : myBattleUnits) {
        if (unit->HasValidAttackTarget() || isOnGate(unit))
            continue;
        // Assassins wait while others can go. With two idle assassins and an idle summoned
        // soldier, the soldier is sent; once just the assassins are left, the flags match and they
        // go themselves.
        if (areAllRanged || (unit->IsIdleState() && unit->IsAssassinator() == areAllAssassins))
            unit->GoToAttackDoor(battleDoor);
    }
}

void BattleMgr::CheckFightOver()
{
    // A bullet in flight can still kill, so the result waits until none is active.
    if (BulletManager::GetActiveCount() > 0 || !IsASideEmpty() || IsPaused())
        return;
    Game::audioMgr->PauseBattleMelee();
    // Summoned units go before the count, so they do not decide the result.
    RemoveSummonBoneSoldiers();
    // A tie goes to the player: if both armies are wiped out, 0 >= 0 is a win.
    const bool isWin = myBattleUnits.size() >= otherBattleUnits.size();
    // A win with boxes on the island is not closed here; the status stays at FIGHTING.
    if (!isExsitBoxUnits || !isWin) {
        Global::GameStatus = isWin ? GAMESTATUS::WIN : GAMESTATUS::FAIL;
        OnFightOver(isWin, false);
    }
    HideBottomButtons();
}

void BattleMgr::RemoveSummonBoneSoldiers()
{
    const auto fadesOut = [](const UnitPtr& unit) {
        if (unit->IsSummoned())
            unit->FadeOutRemove(0);
        return unit->IsSummoned();
    };
    std::erase_if(myBattleUnits, fadesOut);
    std::erase_if(otherBattleUnits, fadesOut);
}

void BattleMgr::Flee()
{
    if (Global::GameStatus != GAMESTATUS::FIGHTING)
        return;
    Log::Debug("Flee");
    // Queued units, boxes and tombs join the main lists first, so that the defenders' way home in
    // OnBattleFail takes them along.
    JoinPendingUnits();
    MoveAll(boxBattleUnits, otherBattleUnits);
    MoveAll(tombBattleUnits, otherBattleUnits);
    Global::GameStatus = GAMESTATUS::FAIL;
    RemoveSummonBoneSoldiers();
    RemoveDeath();
    OnFightOver(false, true);
    // Has to follow OnFightOver, which counts the player's survivors from this list. The defenders
    // stay in theirs until OnBattleFail.
    Dismiss(myBattleUnits, playerPlatform);
    BulletManager::Clear();
    EffectManager::Clear();
    HideBottomButtons();
}

void BattleMgr::OnFightOver(bool isWin, bool isFlee)
{
    // Counted while the lists still hold the survivors; the loss reports compare these with the
    // counts from the start.
    myBattleUnitsAfter = Tools::ToSummarySoliders(myBattleUnits);
    otherBattleUnitsAfter = Tools::ToSummarySoliders(otherBattleUnits);
    Tweens::SetDefaultClock(TweenClock::Frame);
    SetBridgeZones(false);
    SetSummoningAllowed(false);
    Game::audioMgr->PlaySound(SoundDefine::soundCheer);
    Game::audioMgr->PauseBattleMelee();
    armyBuffMgr.Clear();
    SendReinforcementsHome();

    playerPlatform->CloseDoorAndShowWall();
    for (const UnitPtr& unit : Side(isWin)) {
        unit->Win();
        unit->FightOver();
    }
    if (isWin) {
        otherPlatform->ChangeFlagToPlayer();
        otherPlatform->CloseDoorAndShowWall();
    }
    // The handle is kept so that Clear can cancel the result if another fight starts during the
    // celebration.
    delaySeq =
        Tools::DelayTime(this, Global::showCelebrateTime, [this, isWin] { isWin ? OnBattleWin() : OnBattleFail(); });
    // Decoded while the winners celebrate, the result's icons are at hand when its page shows. Nothing waits for them,
    // and the page shows only a few of them.
    Rendering::Prefetch(ResultPage::RewardIcons(), false);

    AnalyticsMgr::LogEvent("fight_end", "stage", otherPlatform->StageId());
    if (!isWin)
        AnalyticsMgr::LogEvent(isFlee ? "fight_flee" : "fight_fail", "stage", otherPlatform->StageId());
}

void BattleMgr::SendReinforcementsHome()
{
    // Covers the helpers still on their way. Those that arrived are in the defenders' list and
    // leave with it.
    for (const UnitPtr& unit : std::exchange(arroundBattleUnits, {}))
        unit->lastPlaform->AddBattleUnit(unit, {});
}

void BattleMgr::OnBattleWin()
{
    // The callback may clear the manager.
    const Ref<Platform> home = playerPlatform;
    Game::uiMgr->HidePage(PageType::BattlePage);
    for (const UnitPtr& unit : std::exchange(myBattleUnits, {})) {
        unit->EndBattle();
        unit->lastPlaform->AddBattleUnit(unit, {});
    }
    onFightResultCallback(true);
    home->SetFighting(false);
}

void BattleMgr::OnBattleFail()
{
    Game::uiMgr->HidePage(PageType::BattlePage);
    // The island is an obstacle on the path grid. It is lifted while the defenders are sent off,
    // so that routes can lead across it, and then put back.
    Game::islandMgr->astar->RemoveObstacleByRowCol(otherPlatform->Row(), otherPlatform->Col());
    WalkEnemiesHome();
    Game::islandMgr->astar->AddObstacleByRowCol(otherPlatform->Row(), otherPlatform->Col());
    otherPlatform->ShowPatrolView(false);
    playerPlatform->SetFighting(false);
    otherPlatform->SetFighting(false);
    // Comes last, because a callback that clears the manager would null the platforms used above.
    onFightResultCallback(false);
}

// An island that only the horn had raised sinks again when its last unit is back.
void BattleMgr::WalkEnemiesHome()
{
    const UnitList walkers = std::exchange(otherBattleUnits, {});
    const auto awaited = std::make_shared<std::map<std::string, int>>();
    // The count is complete before the first unit leaves. Counted during the second loop, a unit
    // that arrived at once would bring it to zero too early.
    for (const UnitPtr& unit : walkers)
        (*awaited)[unit->lastPlaform->node->Name()]++;

    for (const UnitPtr& unit : walkers) {
        const Ref<Platform> home = unit->lastPlaform;
        unit->EndBattle();
        unit->SetIsInTransferState(true);
        home->AddBattleUnit(unit, [walker = Ref(unit.get()), home, awaited, isNeighbour = home != otherPlatform] {
            walker->SetIsInTransferState(false);
            // With three walkers from one neighbour the count goes 2, 1, 0, and the third lowers
            // the island. The battle island itself and those that can be unlocked stay up.
            if (--(*awaited)[home->node->Name()] == 0 && isNeighbour && !home->CanUnlock())
                home->Locked();
        });
    }
}

void BattleMgr::SetIsPaused(bool isPaused)
{
    // The flag stops Tick, and with it the manual clock. New tweens therefore go to the frame
    // clock during a pause, or they would stand still until it ends.
    m_isPuased = isPaused;
    const bool isRunning = !isPaused && Global::GameStatus == GAMESTATUS::FIGHTING;
    Tweens::SetDefaultClock(isRunning ? TweenClock::Manual : TweenClock::Frame);
}

void BattleMgr::Clear()
{
    // Units still queued would otherwise be missed by the dismissals and turn up in the next
    // fight.
    JoinPendingUnits();
    Dismiss(myBattleUnits, playerPlatform);
    for (UnitList* units : {&otherBattleUnits, &boxBattleUnits, &tombBattleUnits})
        Dismiss(*units, otherPlatform);
    SendReinforcementsHome();
    for (const UnitPtr& unit : std::exchange(dyingUnits, {}))
        unit->Remove();

    // Nulled after the dismissals, which need the platforms as destinations.
    playerPlatform = otherPlatform = nullptr;
    battleDoor = myDoor = nullptr;
    onFightResultCallback = nullptr;
    armyBuffMgr.Clear();
    m_isPuased = false;
    isCalledHelp = false;
    // Without this, a delayed start or result of the dropped fight would run against the new one.
    delaySeq.Kill();
    emDelaySeq.Kill();
    Tweens::SetDefaultClock(TweenClock::Frame);
}

UnitPtr BattleMgr::AddBattleUnit(int id, Vec2 position, bool isPlayer)
{
    // Outside a fight no unit is made, so callers must expect null.
    const UnitPtr unit = Global::GameStatus == GAMESTATUS::FIGHTING ? BattleUnit::Create(id, isPlayer) : nullptr;
    if (!unit)
        return nullptr;
    unit->lastPlaform = isPlayer ? playerPlatform : otherPlatform;
    unit->SetPosition(position);
    unit->StartBattle();
    unit->Born();
    AddBattleUnit(unit, isPlayer);
    return unit;
}

// Queues a started unit and raises its side's total health at once: 500 becomes 560 with a unit of
// 60. The unit itself enters the list at the next JoinPendingUnits.
void BattleMgr::AddBattleUnit(const UnitPtr& unit, bool isPlayer)
{
    (isPlayer ? toAddMyBattleUnits : toAddOtherBattleUnits).push_back(unit);
    (isPlayer ? myAllHp : otherAllHp) += unit->GetHp();
    Global::warriorInBattleCount += unit->IsRemote() ? 0 : 1;
}

void BattleMgr::CallAroundBattleUnits()
{
    // The horn works once per fight; Clear arms it again.
    if (std::exchange(isCalledHelp, true))
        return;
    Log::Debug("CallAroundBattleUnits=====");
    for (const Ref<Platform>& island : GetAroundPlatforms())
        CallGarrisonOf(island);
}

void BattleMgr::CallGarrisonOf(Ref<Platform> island)
{
    if (island->IsLocked()) {
        island->Unlock([island] { island->SetIsCanClickFlag(false); });
        // Without this the path grid would still treat the raised island as blocked.
        Game::islandMgr->astar->RemoveObstacleByRowCol(island->Row(), island->Col());
    }
    const Ref<Door> entrance = otherPlatform->GetDoor(otherPlatform->GetPlatformDir(island));
    entrance->Open();
    island->GetDoor(island->GetPlatformDir(otherPlatform))->Open();

    for (const UnitPtr& unit : island->RemoveAllBattleUnits(false)) {
        unit->lastPlaform = island;
        // A box could not come either, and would have to be broken where it stands.
        if (unit->IsBuilding() || unit->IsBox()) {
            island->AddBattleUnit(unit, {});
            continue;
        }
        // Listed before it sets off, so that the arrival below finds it to erase.
        arroundBattleUnits.push_back(unit);
        unit->GoToPosition(entrance->Position() + Random::InUnitDisc() * kRallyRadius,
                           [this, walker = Ref(unit.get())] {
                               // Holds the unit while it changes lists, since the erase may drop
                               // the last other owner.
                               const UnitPtr arrived = walker->shared_from_this();
                               std::erase(arroundBattleUnits, arrived);
                               AddBattleUnit(arrived, false);
                           });
    }
}

bool BattleMgr::IsDoorBroken() const
{
    // No gate counts as a broken one, so the fight is then open from the start.
    return !battleDoor || battleDoor->IsDoorBroken();
}

std::vector<SoliderData> BattleMgr::GetMyBattleSoliderDamageInfo() const
{
    std::vector<SoliderData> losses = Losses(myBattleUnitsBefore, myBattleUnitsAfter);
    std::ranges::stable_sort(losses, std::greater(), [](const SoliderData& loss) {
        // A hero that survived has a count of 0 and gets no extra weight. A fallen one weighs
        // 10001 and so precedes a loss of 12 soldiers, which precedes one of 4.
        const bool isFallenHero = loss.count == 1 && Global::GetBattleUnitTypeById(loss.id) == BattleUnitType::Hero;
        return isFallenHero ? kHeroLossWeight : loss.count;
    });
    return losses;
}

std::vector<SoliderData> BattleMgr::GetOtherBattleSoliderDamageInfo() const
{
    std::vector<SoliderData> losses = Losses(otherBattleUnitsBefore, otherBattleUnitsAfter);
    std::ranges::stable_sort(losses, std::greater(), &SoliderData::count);
    return losses;
}

UnitPtr BattleMgr::GetHeroById(int id) const
{
    // Compares ids without checking that the unit is a hero. Queued units are not found until they
    // have joined.
    const auto found = std::ranges::find(myBattleUnits, id, &BattleUnit::GetId);
    return found == myBattleUnits.end() ? nullptr : *found;
}

UnitList BattleMgr::GetMyAllHero() const
{
    UnitList heroes;
    std::ranges::copy_if(myBattleUnits, std::back_inserter(heroes), &BattleUnit::IsHero);
    return heroes;
}

float BattleMgr::GetMyUnitsHp() const
{
    return SumOfHp(myBattleUnits);
}

float BattleMgr::GetOtherUnitsHp() const
{
    return SumOfHp(otherBattleUnits);
}

void BattleMgr::ShowValidClickZone() const
{
    playerPlatform->ShowValidClickZone();
    otherPlatform->ShowValidClickZone();
}

std::vector<Ref<Platform>> BattleMgr::GetAroundPlatforms() const
{
    return Game::islandMgr->GetConnectedPlatforms(otherPlatform);
}

Vec2 BattleMgr::GetGuideSummonSkillHandPos() const
{
    const Vec2 centre = otherPlatform->node->Position();
    // The direction runs from the player's island to the other, and the offset points back toward
    // the player. Attacking to the left with the centre at (10, 4) gives (12.5, 4).
    switch (playerPlatform->GetPlatformDir(otherPlatform)) {
    case Dir::Up:
        return centre + Vec2{0, -1.5f};
    case Dir::Down:
        return centre + Vec2{0, 1.7f};
    case Dir::Left:
        return centre + Vec2{2.5f, 0};
    case Dir::Right:
        return centre + Vec2{-2.5f, 0};
    default:
        return {};
    }
}

Vec2 BattleMgr::Midpoint() const
{
    return (playerPlatform->node->Position() + otherPlatform->node->Position()) / 2;
}

void BattleMgr::SetBridgeZones(bool isOn) const
{
    // Uses both gates, so it must run after a start has stored them and before Clear drops them.
    otherPlatform->SetBridgeColliderState(battleDoor->GetDir(), isOn);
    playerPlatform->SetBridgeColliderState(myDoor->GetDir(), isOn);
}

void BattleMgr::SetSummoningAllowed(bool isAllowed) const
{
    playerPlatform->SetIsCanClickSummonSoldiers(isAllowed);
    otherPlatform->SetIsCanClickSummonSoldiers(isAllowed);
}
