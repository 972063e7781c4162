/*
 * Keeps the units that stand on an island: creates them from the user's data or the stage's row,
 * ticks them, sends them on patrol, and writes them back. AddBattleUnits fills the garrison and
 * then starts either the boss show or the patrols. Patrols run as chains: a random wait, one idle
 * unit picked to walk, and a new wait once it calls back. The chains share unitIds, which
 * ShowPatrolView rebuilds and GetPatrolPos reads, and patrolPlan, which StopAllActions replaces to
 * end their waits. Units join and leave battleUnits through AddBattleUnit and RemoveBattleUnit,
 * which keep each unit's owner in step with the list.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/battle/BattleUnit.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalGeometry.h"
#include "game/rules/Tools.h"

namespace {

constexpr Vec2 kBoxPlace{0.65f, 0.5f};
constexpr float kWanderRadius = 1.5f;
// From the second stage group on, each kind of an enemy garrison keeps its own spot on this circle.
constexpr float kKindsRadius = 1.3f;
constexpr float kShortestPatrolWait = 0.1f;
constexpr float kLongestPatrolWait = 2;

// Gives a new list in garrison order, so callers may change battleUnits while they walk through
// it. The predicate may also be a pointer to a member function of BattleUnit.
template <class Predicate>
UnitList Those(const UnitList& units, Predicate matches)
{
    UnitList found;
    std::ranges::copy_if(units, std::back_inserter(found), matches);
    return found;
}

} // namespace

void Platform::Update()
{
    // A higher stage speed means more ticks per frame, not longer ones: at 2, a frame of 0.02 s
    // gives two ticks of 0.02 s, each scaled by the move speed.
    for (int round = 0; round < Global::stageSpeedRatial; ++round) {
        ticking = battleUnits;
        for (const UnitPtr& unit : ticking) {
            // An earlier tick of the same round may have removed this unit or moved it to another
            // island; the copied list still holds it, so it is skipped here.
            if (unit->OwnerPlaform() == Ref(this) && !unit->IsRemoved())
                unit->Tick(Time::Delta() * Global::moveSpeedRatial);
        }
    }
    ticking.clear();
}

void Platform::AddBattleUnits()
{
    SetFlagColor(IsPlayer());
    stageCfg = {};
    if (IsPlayer())
        AddPlayerArmy();
    else if (!AddStageUnits())
        return;

    // A boss's island that fell by answering a horn is the player's like any other.
    if (Type() == StageType::PassStageGroup && !IsPlayer())
        ShowBossView();
    else
        ShowPatrolView(true);
}

void Platform::AddPlayerArmy()
{
    // Of the player's islands, only the one the manager names as playerPlatform gets the army; the
    // others start empty.
    if (Game::islandMgr->playerPlatform != Ref(this))
        return;
    for (const auto& [id, count] : Game::user->BattleSoldierInfo()) {
        for (int i = 0; i < count; ++i)
            AddBattleUnit(id);
    }
}

bool Platform::AddStageUnits()
{
    const StageCfg* stage = StageCfgMgr::Instance().GetDataByID(StageId());
    // Id 0 has no stage by design and passes quietly; any other id without a row is logged. Either
    // way the caller stops before it starts a show or patrols.
    if (stage == nullptr) {
        if (StageId() != 0)
            Log::Error("没有找到关卡数据 stage = " + ToText(StageId()));
        return false;
    }
    stageCfg = *stage;

    std::vector<int> ids = Tools::ParseBattleUnitIds(stageCfg.soldiers);
    // Taken from the stage's full list before the survivors replace it, since DeadBattleUnitCount
    // measures the losses against full strength.
    maxBattleUnitCount = static_cast<int>(ids.size());
    if (const std::optional<std::string> survivors = Game::user->GetStageSoldiersInfo(Index()))
        ids = Tools::ParseBattleUnitIds(*survivors);
    else
        Log::Debug("解析关卡" + ToText(StageId()));
    for (const int id : ids)
        AddBattleUnit(id);

    // The count field carries the building's slot here, matching the id-slot pairs that
    // SaveBattleUnitsInfo writes.
    for (const SoliderData& building :
         Tools::ParseBuildingUnits(Game::user->GetStageBuidingInfo(Index(), stageCfg.buidings)))
        AddBuildingUnit(building.id, building.count);
    return true;
}

UnitPtr Platform::AddBattleUnit(int id)
{
    const UnitPtr unit = BattleUnit::Create(id, IsPlayer());
    if (unit) {
        // Only the starting place: the call below sends the unit on to a patrol spot of its own.
        // The player's units thus spread out from the centre.
        unit->SetPosition(IsPlayer() ? Tools::GetPlatformCenterPosition(*this) : GetPatrolPos(unit));
        AddBattleUnit(unit, nullptr);
    }
    return unit;
}

UnitPtr Platform::AddBuildingUnit(int id, int slot)
{
    const UnitPtr unit = BattleUnit::Create(id, IsPlayer());
    if (unit) {
        unit->SetPosition(Tools::GetPlatformPositionByIndex(*this, slot));
        // The slot is kept on the unit because SaveBattleUnitsInfo stores it and RemoveBattleUnit
        // frees it.
        unit->platformPosIndex = slot;
        AddBattleUnit(unit, nullptr);
    }
    return unit;
}

void Platform::AddBattleUnit(const UnitPtr& unit, Action onArrival)
{
    // The camp is filled from the city too, where its units must not be seen.
    if (locked || !node->IsActiveInTree())
        unit->SetIsShow(false);
    unit->SetOwnerPlatform(this);
    battleUnits.push_back(unit);

    // An enemy's building stays on the slot it was given and is not sent to a patrol spot.
    if (!IsPlayer() && unit->IsBuilding())
        return;
    if (!IsPlayer() && unit->IsBox()) {
        unit->SetPosition(Position() + kBoxPlace);
        onArrival();
        return;
    }
    unit->GoToPosition(GetPatrolPos(unit), std::move(onArrival));
}

void Platform::AddBattleUnits(const UnitList& units)
{
    for (const UnitPtr& unit : units)
        AddBattleUnit(unit, nullptr);
}

// The unit is taken by value because callers pass an element of battleUnits itself; a reference
// would no longer name that unit after the erase, and the lines below it still use the unit.
void Platform::RemoveBattleUnit(UnitPtr unit, bool isDestroy)
{
    // A negative index turns into a huge number in the cast, so a unit without a slot fails this
    // test and touches no flag.
    if (static_cast<std::size_t>(unit->platformPosIndex) < posIndexesFlag.size())
        posIndexesFlag[unit->platformPosIndex] = false;
    std::erase(battleUnits, unit);
    unit->SetOwnerPlatform(nullptr);
    if (isDestroy)
        unit->Remove();
}

void Platform::RemoveBattleUnit(int id)
{
    const auto last = std::ranges::find(battleUnits.rbegin(), battleUnits.rend(), id, &BattleUnit::id);
    if (last != battleUnits.rend())
        RemoveBattleUnit(*last, true);
}

UnitList Platform::RemoveAllBattleUnits(bool isDestroy)
{
    StopAllActions();
    // Copied before the loop empties the garrison. The copy also keeps the garrison's order,
    // although the units leave from the back.
    const UnitList units = isDestroy ? UnitList() : battleUnits;
    while (!battleUnits.empty())
        RemoveBattleUnit(battleUnits.back(), isDestroy);
    return units;
}

bool Platform::IsContainsBattleUnitId(int id) const
{
    return std::ranges::count(battleUnits, id, &BattleUnit::id) > 0;
}

OrderedMap<int, int> Platform::GetSummarySoliders() const
{
    return Tools::ToSummarySoliders(battleUnits);
}

int Platform::GetBattleUnitsCount(bool ignoreHero) const
{
    return static_cast<int>(std::ssize(battleUnits) -
                            (ignoreHero ? std::ranges::count_if(battleUnits, &BattleUnit::IsHero) : 0));
}

UnitList Platform::GetAllHeroUnits() const
{
    return Those(battleUnits, &BattleUnit::IsHero);
}

UnitList Platform::GetAllBuildingUnits() const
{
    return Those(battleUnits, &BattleUnit::IsBuilding);
}

UnitPtr Platform::GetCameraFollowUnit() const
{
    const auto hero = std::ranges::find_if(battleUnits, &BattleUnit::IsHero);
    return hero != battleUnits.end() ? *hero : battleUnits.empty() ? nullptr : battleUnits.front();
}

int Platform::DeadBattleUnitCount() const
{
    return IsPlayer() ? Global::GetPopulationLimit() - GetBattleUnitsCount(true)
                      : maxBattleUnitCount - GetBattleUnitsCount(false);
}

int Platform::GetOneEmptyIndex()
{
    // Takes the lowest free slot and marks it as used. Flags {true, false, true} give 1; {true,
    // true} has none free, so the search ends at 2 and the list grows to three.
    const auto slot = std::find(posIndexesFlag.begin(), posIndexesFlag.end(), false) - posIndexesFlag.begin();
    posIndexesFlag.resize(std::max<std::size_t>(posIndexesFlag.size(), slot + 1));
    posIndexesFlag[slot] = true;
    return static_cast<int>(slot);
}

void Platform::SaveBattleUnitsInfo()
{
    // Units other than buildings are stored as a number per id, without their places: ids 3, 5, 3
    // become two of 3 and one of 5.
    OrderedMap<int, int> counts;
    std::vector<std::string> buildings;
    for (const UnitPtr& unit : battleUnits) {
        if (unit->IsBuilding())
            buildings.push_back(Format("{0}-{1}", unit->id, unit->platformPosIndex));
        else
            ++counts.GetOrAdd(unit->id);
    }
    if (IsPlayer()) {
        Game::user->ResetBattleSoldierInfo(counts);
        return;
    }
    Game::user->SaveStageSoldiersInfo(Index(), counts);
    if (!buildings.empty())
        Game::user->SaveStageBuidingInfo(Index(), Join(buildings, ";"));
}

void Platform::UpgradeBattleUnitsById(int id)
{
    // All are chosen before the first upgrade, so nothing an upgrade does to an id or to the
    // garrison can alter the choice.
    const UnitList units = Those(battleUnits, [id](const UnitPtr& unit) { return unit->id == id; });
    for (const UnitPtr& unit : units)
        unit->Upgrade();
    if (!units.empty())
        SaveBattleUnitsInfo();
}

void Platform::TransferToOtherPlanform(Ref<Platform> destination, Action onFinish)
{
    // Taking the units off first also ends this island's patrols, so none of its waits picks a
    // unit that has left.
    const UnitList units = RemoveAllBattleUnits(false);
    destination->AddBattleUnits(units);
    if (units.empty())
        onFinish();

    const auto underWay = std::make_shared<std::size_t>(units.size());
    for (int i = 0; i < std::ssize(units); ++i) {
        units[i]->TransferToPostion(Tools::GetPlatformPositionByIndex(*destination, i),
                                    [=, unit = Ref(units[i].get())] {
                                        // The last arrival reports the finish. Each of the first
                                        // ten units, 0 to 9, also starts its patrol as it arrives,
                                        // without waiting for the others.
                                        if (--*underWay == 0)
                                            onFinish();
                                        if (i < MaxPatrolCount)
                                            unit->GoPatrol();
                                    });
    }
}

void Platform::StopAllActions()
{
    // The waits belong to the old object and end with it; the new one stands ready for the next
    // SchedulePatrol.
    patrolPlan = std::make_unique<Object>();
    bossShowSeq.Kill();
    for (const UnitPtr& unit : battleUnits)
        unit->StopPatrol();
}

void Platform::ShowPatrolView(bool isInitPos)
{
    // Without this, each call would add up to ten more chains to those already running.
    StopAllActions();
    unitIds.clear();
    for (const UnitPtr& unit : battleUnits) {
        // Each kind is listed once. Melee kinds go in at the front, so the latest comes first:
        // melee 1, ranged 7, melee 2 give {2, 1, 7}.
        if (unit->CanPatrol() && std::ranges::count(unitIds, unit->id) == 0)
            unitIds.insert(unit->IsRemote() ? unitIds.end() : unitIds.begin(), unit->id);
    }
    for (int i = 0; i < std::ssize(battleUnits); ++i) {
        // Positions wait until unitIds is complete, because GetPatrolPos divides its circle by the
        // number of kinds.
        if (isInitPos && battleUnits[i]->CanPatrol())
            battleUnits[i]->SetPosition(GetPatrolPos(battleUnits[i]));
        // The index only limits the number of chains, one per unit up to ten; which unit walks is
        // drawn later.
        if (i < MaxPatrolCount)
            SchedulePatrol();
    }
}

void Platform::SchedulePatrol()
{
    const float wait = Random::Between(kShortestPatrolWait, kLongestPatrolWait);
    Tweens::Delay(patrolPlan.get(), wait, [this] { RandomOneBattleUnitGoPatrol(); }).SetClock(TweenClock::Frame);
}

void Platform::RandomOneBattleUnitGoPatrol()
{
    const UnitList idle =
        Those(battleUnits, [](const UnitPtr& unit) { return unit->CanPatrol() && !unit->IsPatrolState(); });
    // With nobody idle this chain ends, as no new wait is set.
    if (idle.empty()) {
        Log::Warning("RandomOneBattleUnitGoPatrol=====" + node->Name());
        return;
    }
    const UnitPtr unit = Random::Pick(idle);
    unit->GoPatrol(GetPatrolPos(unit), [island = Ref(this)] { island->SchedulePatrol(); });
}

Vec2 Platform::GetPatrolPos(const UnitPtr& unit)
{
    const Vec2 scatter = Random::InUnitDisc();
    // The simple case: anywhere within 1.5 of the centre. It also covers a single kind, which
    // needs no spot of its own.
    if (unitIds.size() < 2 || IsPlayer() || Game::user->StageGroup() < 2)
        return Position() + scatter * kWanderRadius;

    // The default is stored in the field, so a later ShowBossView lines up toward the same side.
    if (AttackEntryDir == Dir::None)
        AttackEntryDir = Dir::Right;
    const Vec2 towardGate = (GetDoorPosition(AttackEntryDir) - Position()).Normalized() * kKindsRadius;
    const auto kind = std::ranges::find(unitIds, unit->id);
    const auto turns = static_cast<float>(kind == unitIds.end() ? 0 : kind - unitIds.begin());
    // The first kind's spot lies toward the gate and the others follow at equal angles: three
    // kinds stand at 0, 120 and 240 degrees. The scatter adds up to 1 around a spot 1.3 from the
    // centre.
    return Position() + scatter + Global::RotateRound(towardGate, {}, turns * 360 / static_cast<float>(unitIds.size()));
}
