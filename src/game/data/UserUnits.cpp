/*
 * Manages the unlocked units, their levels and chips, and the army that fights. A hero can stand
 * in two places: its entry in unitDatas says whether it is set to fight and alive, and
 * battleSoldierInfo counts it among the army. HeroToFight, HeroToFree and HeroRevive keep both in
 * step with the units on the player's island. ResetBattleSoldierInfo rebuilds the army from island
 * units, with newUnlockHeros naming the heroes that joined since the last rebuild.
 */
#include "game/data/User.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/Utils.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"

namespace {

bool IsHero(int id)
{
    return Global::GetBattleUnitTypeById(id) == BattleUnitType::Hero;
}

bool IsSoldier(int id)
{
    return Global::GetBattleUnitTypeById(id) == BattleUnitType::Soldiers;
}

template <class Predicate>
std::vector<int> Those(std::vector<int> ids, Predicate matches)
{
    // The ids came in by value, so erasing the others leaves the caller's list alone and keeps the
    // order.
    std::erase_if(ids, std::not_fn(matches));
    return ids;
}

template <class Predicate>
int CountThose(const OrderedMap<int, int>& army, Predicate matches)
{
    int total = 0;
    for (const auto& [id, count] : army)
        total = Math::AddSaturating(total, matches(id) ? count : 0);
    return total;
}

// Null while there is no island manager, so callers test the result before use.
Ref<Platform> PlayerIsland()
{
    return Game::islandMgr ? Game::islandMgr->playerPlatform : nullptr;
}

} // namespace

bool User::IsUnLockSoldiersOrHero(int id) const
{
    return userData.unitDatas.ContainsKey(id);
}

bool User::AddNewSoldiersOrHero(int id)
{
    if (IsUnLockSoldiersOrHero(id)) {
        Log::Error("英雄或者士兵已经解锁=>" + ToText(id));
        return false;
    }
    // UnitData sets isInBattle by default. Left so, a new hero would already take up a fighting
    // place when HeroToFight counts them.
    userData.unitDatas.Add(id, {.id = id, .isInBattle = false});
    Game::msgCenter->PostMessage(MsgEventDefine::MsgUnLockSoldiersOrHero, {id});
    return true;
}

bool User::IsNewSoldiersOrHero(int id) const
{
    const UnitData* unit = userData.unitDatas.Find(id);
    return unit && unit->isNew;
}

void User::RemoveNewSoldiersOrHeroTag(int id)
{
    if (!IsUnLockSoldiersOrHero(id))
        return;
    GetUnitData(id).isNew = false;
    Game::msgCenter->PostMessage(MsgEventDefine::MsgRemoveNewSoldiersOrHeroTag, {id});
    Save();
}

int User::GetSoldiersOrHeroLevel(int id) const
{
    const UnitData* unit = userData.unitDatas.Find(id);
    // A unit that is not unlocked reads as level 1.
    return unit ? unit->level : 1;
}

void User::UpgradeSoldiersOrHero(int id)
{
    UnitData& unit = GetUnitData(id);
    // The level is raised first and put back if it passed the limit, so a call at SoldiersMaxLevel
    // leaves it there.
    if (++unit.level > Global::SoldiersMaxLevel) {
        Log::Error("UpgradeSoldiersOrHero=>" + ToText(id));
        unit.level = Global::SoldiersMaxLevel;
    }
    Save();
    AnalyticsMgr::LogEvent("level_up", "id", id, "level", unit.level);
    TrackingMgr::LogEvent("unit_level_up", {{"id", id}, {"level", unit.level}});
}

// Meant for unlocked ids. Readers that may meet a locked one, such as GetChipCount, use Find and
// test for null.
UnitData& User::GetUnitData(int id)
{
    return userData.unitDatas.At(id);
}

std::vector<int> User::GetUnLockSoldiersAndHero() const
{
    return userData.unitDatas.Keys();
}

std::vector<int> User::GetUnLockSoldiers() const
{
    return Those(GetUnLockSoldiersAndHero(), IsSoldier);
}

std::vector<int> User::GetUnLockHero() const
{
    return Those(GetUnLockSoldiersAndHero(), IsHero);
}

void User::AddChip(int id, int count, bool save)
{
    // Chips are counted in the unit's own entry, so for a locked unit there is nowhere to put them
    // and they are dropped.
    if (!IsUnLockSoldiersOrHero(id)) {
        Log::Error("添加碎片失败，英雄或者士兵没有解锁" + ToText(id));
        return;
    }
    int& chips = GetUnitData(id).chipCount;
    chips = Math::AddSaturating(chips, count);
    Game::msgCenter->PostMessage(MsgEventDefine::MsgChipChanged, {id});
    if (save)
        Save();
}

int User::GetChipCount(int id) const
{
    const UnitData* unit = userData.unitDatas.Find(id);
    return unit ? unit->chipCount : 0;
}

bool User::IsChipEnough(int id, double amount, bool showTip) const
{
    return TipUnless(GetChipCount(id) >= amount, showTip, "common_prompt_17");
}

void User::AddBattleSoldier(int id, int count, bool save)
{
    int& present = userData.battleSoldierInfo.GetOrAdd(id);
    present = Math::AddSaturating(present, count);
    if (save)
        Save();
    Game::msgCenter->PostMessage(MsgEventDefine::MsgSoldiersCountChange);
}

void User::RemoveBattleSoldier(int id, int count)
{
    int* entry = userData.battleSoldierInfo.Find(id);
    if (!entry)
        return;
    *entry -= count;
    // An entry that reaches 0 or less is removed: taking 7 from 5 leaves none. GetBattleHeroIds
    // goes by the keys alone and would otherwise still list a hero that has left.
    if (*entry <= 0)
        userData.battleSoldierInfo.Remove(id);
    Game::msgCenter->PostMessage(MsgEventDefine::MsgSoldiersCountChange);
}

int User::GetBattleSoliderCount(int id) const
{
    return userData.battleSoldierInfo.Get(id, 0);
}

void User::SaveBattleSoldierInfo()
{
    Store(userData.lastSaveBattleSoldierInfo, userData.battleSoldierInfo);
}

// The island's units replace the whole army. Heroes that joined since the last reset are then
// added if the island did not list them, and their list is emptied so that each is considered
// once.
void User::ResetBattleSoldierInfo(OrderedMap<int, int> islandUnits)
{
    SerializationDict<int, int>& army = userData.battleSoldierInfo;
    army.Clear();
    army.Add(islandUnits);
    // One that fell in its first fight rejoins the army when it is revived.
    for (int hero : std::exchange(newUnlockHeros, {})) {
        // A living hero already among the island's units is skipped, which keeps it from being
        // counted twice.
        if (IsHeroAlive(hero) && !army.ContainsKey(hero))
            army.Add(hero, 1);
    }
    Save();
}

int User::GetPopulationCount(bool ignoreHero) const
{
    // With 4 and 5 soldiers and one hero, the count is 10, or 9 when heroes are ignored.
    return CountThose(userData.battleSoldierInfo, [&](int id) { return !ignoreHero || !IsHero(id); });
}

bool User::IsPopulationFull(bool showTip) const
{
    // The condition asks for a free place, hence the negation: with a limit of 20, 19 soldiers are
    // not full and 20 are.
    return !TipUnless(GetPopulationCount(true) < Global::GetPopulationLimit(), showTip, "common_prompt_6");
}

int User::GetBattleAllSoliderCount() const
{
    return CountThose(userData.battleSoldierInfo, IsSoldier);
}

int User::GetBattleHeroCount() const
{
    return CountThose(userData.battleSoldierInfo, IsHero);
}

std::vector<int> User::GetBattleHeroIds() const
{
    return Those(userData.battleSoldierInfo.Keys(), IsHero);
}

// Lists whatever is not a hero, which is a wider test than IsSoldier.
Json User::GetBattleSolidersInfo() const
{
    Json::Array soldiers;
    for (const auto& [id, count] : userData.battleSoldierInfo) {
        if (!IsHero(id))
            soldiers.push_back(Json::Object{{"id", id}, {"count", count}});
    }
    return soldiers;
}

int User::GetFightingHeroCount() const
{
    // Counts heroes set to fight whether alive or not, so a fallen one keeps its place.
    return static_cast<int>(std::ranges::count_if(GetUnLockHero(), [&](int id) { return IsHeroFighting(id); }));
}

bool User::IsHeroFighting(int id) const
{
    const UnitData* hero = userData.unitDatas.Find(id);
    return hero && hero->isInBattle;
}

void User::HeroToFight(int id, bool showTip)
{
    UnitData& hero = GetUnitData(id);
    // The count is taken before the flag changes, so the hero should not be set to fight yet, or
    // it would count itself. With a limit of 3, a hero joining 2 others is accepted and one
    // joining 3 is refused.
    hero.isInBattle = TipUnless(GetFightingHeroCount() < Global::fightingHeroMaxCount, showTip, "common_prompt_2");
    if (hero.isInBattle) {
        AnalyticsMgr::LogEvent("hero_up", "id", id, "stageGroup", userData.stageGroup);
        // A dead hero only takes its place here; HeroRevive brings it to the island and into the
        // army.
        if (hero.isAlive) {
            // Remembered so that the next ResetBattleSoldierInfo keeps the hero even if the
            // island's units lack it.
            newUnlockHeros.push_back(id);
            // Else the island's next store of its units would drop the hero from the army.
            if (const auto island = PlayerIsland(); island && !island->IsContainsBattleUnitId(id))
                island->AddBattleUnit(id);
            AddBattleSoldier(id, 1, true);
        }
        Game::msgCenter->PostMessage(MsgEventDefine::MsgHeroFightingStateChange);
    }
    Save();
}

void User::HeroToFree(int id)
{
    GetUnitData(id).isInBattle = false;
    // Without this the next ResetBattleSoldierInfo would bring the freed hero back into the army.
    std::erase(newUnlockHeros, id);
    RemoveBattleSoldier(id, 1);
    if (const auto island = PlayerIsland())
        island->RemoveBattleUnit(id);
    FinishChange(MsgEventDefine::MsgHeroFightingStateChange, true);
    AnalyticsMgr::LogEvent("hero_down", "id", id, "stageGroup", userData.stageGroup);
}

void User::AddNewHero(int id)
{
    if (AddNewSoldiersOrHero(id))
        HeroToFight(id, false);
}

// isInBattle stays set, which is how HeroRevive knows to return the hero to the fight. The army's
// count is not touched here, nor is the record saved.
void User::HeroDie(int id)
{
    UnitData& hero = GetUnitData(id);
    hero.dieTime = Utils::GetSystemTimeMS();
    hero.isAlive = false;
}

void User::HeroRevive(int id)
{
    UnitData& hero = GetUnitData(id);
    hero.dieTime = Utils::GetSystemTimeMS();
    hero.isAlive = true;
    if (hero.isInBattle) {
        if (const auto island = PlayerIsland())
            island->AddBattleUnit(id);
        // Not saved here, because the Save at the end covers the whole revival.
        AddBattleSoldier(id, 1, false);
    }
    Game::msgCenter->PostMessage(MsgEventDefine::MsgHeroRevive, {id});
    Save();
}

bool User::IsHeroAlive(int id) const
{
    return userData.unitDatas.At(id).isAlive;
}

std::vector<int> User::GetDeathHeroIds() const
{
    return Those(GetUnLockHero(), [&](int id) { return !IsHeroAlive(id); });
}

std::vector<int> User::GetOwnHeroIds() const
{
    std::vector<int> heroes;
    // Goes by the groups already finished, not by unitDatas: in group 3 it reads rows 1 and 2. A
    // group with no row or no hero adds nothing.
    for (int group = 1; group < userData.stageGroup; ++group) {
        const StageGroupCfg* row = StageGroupCfgMgr::Instance().GetDataByID(group);
        if (row && row->unLockHero != 0)
            heroes.push_back(row->unLockHero);
    }
    return heroes;
}

bool User::AddEnemyToHandbook(int enemyId)
{
    if (!IsNewEnemy(enemyId))
        return false;
    // Stored under the same derived key that IsNewEnemy looks up, so enemy ids that share a key
    // count as one.
    userData.enemyHandbookInfo.Add(Global::ParseSoldierIdToKey(enemyId), 1);
    Save();
    return true;
}

bool User::IsNewEnemy(int enemyId) const
{
    return !userData.enemyHandbookInfo.ContainsKey(Global::ParseSoldierIdToKey(enemyId));
}
