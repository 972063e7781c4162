/*
 * Unit data for a given level is worked out here from a few config rows, along with unlock levels,
 * ordered id lists and hero revival times. Init builds the unlock table from the main building's
 * rows and must run before unlock levels are asked for. GetSoldiersCfg derives a row on first
 * request, using the tier and growth helpers, and keeps it for later calls. The revival methods
 * all rest on one countdown, computed anew from the system time.
 */
#include "game/army/SoldiersDataMgr.h"

#include "engine/core/Log.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/config/SheetGenCommonFunc.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalRewards.h"

#include <cmath>

namespace {

constexpr int kLevelsPerTier = 10;
// Looks, skills and summons stop changing with this tier.
constexpr int kLastChangingTier = 2;

using MedalFactors = std::array<float, 4>;
constexpr MedalFactors kSoldierMedalFactors{1, 10, 50, 100};
constexpr MedalFactors kHeroMedalFactors{1, 5, 10, 50};

int TierOf(int level)
{
    return level / kLevelsPerTier;
}

int ChangingTierOf(int level)
{
    return std::min(TierOf(level), kLastChangingTier);
}

bool IsOwned(int id)
{
    return Game::user->IsUnLockSoldiersOrHero(id);
}

int UpgradeMedal(float medal, int level, const MedalFactors& factors)
{
    // Levels from 40 up stay on the last factor.
    const float tierPrice = medal * factors[std::clamp<int>(TierOf(level), 0, factors.size() - 1)];
    const int step = level % kLevelsPerTier;
    // The first level of a tier has step 0, whose power would be 0 and make the upgrade free, so
    // it pays the plain tier price. For a soldier with medal 2, level 10 costs 20 and level 12
    // about 20 * 1.23, before ToInt.
    return Math::ToInt(step == 0 ? tierPrice : tierPrice * std::pow(static_cast<float>(step), 0.3f));
}

// A tenth more for each level, and a fifth for each tier.
int Grown(int base, int level)
{
    // With base 100, level 1 gives 100, level 10 gives 90 + 100 + 20 = 210 and level 11 gives 220.
    // The cast comes before the division so that tenths are not cut off.
    return Math::ToInt(static_cast<float>(base * (level - 1)) / 10 + base +
                       static_cast<float>(base * TierOf(level)) * 0.2f);
}

SoldiersCfg Derive(const SoldiersCfg& source, int id, int level)
{
    const int tierFactor = TierOf(level) + 1;
    SoldiersCfg cfg = source;
    cfg.ID = id;
    cfg.level = level;
    // GetRes uses the id it is given only to find the unit's type, which decides whether the look
    // changes with the tier.
    cfg.res = SoldiersDataMgr::GetRes(source.res, level, Global::IsMySoldiers(id) ? id : id * 100 + level);
    cfg.hp = Grown(source.hp, level);
    cfg.att = Grown(source.att, level);
    cfg.def *= tierFactor;
    cfg.gold *= tierFactor;
    cfg.wood *= tierFactor;
    cfg.skillId = SoldiersDataMgr::GetSkillId(source.skillId, level);
    // The costs in the copy are cleared, so the medal price below has to be read from source.
    // Kinds other than heroes and soldiers keep 0.
    cfg.upgradeGold = cfg.upgradeWood = cfg.upgradeChip = cfg.upgradeMedal = 0;
    if (BattleUnitTypeOf(id) == BattleUnitType::Hero)
        cfg.upgradeMedal = SoldiersDataMgr::GetHeroUpgradeMedal(source.upgradeMedal, level);
    else if (BattleUnitTypeOf(id) == BattleUnitType::Soldiers)
        cfg.upgradeMedal = SoldiersDataMgr::GetSoldiersUpgradeMedal(source.upgradeMedal, level);
    return cfg;
}

const SoldiersCfg* FindRow(int key)
{
    const SoldiersCfg* row = SoldiersCfgMgr::Instance().GetDataByID(key);
    if (row == nullptr)
        Log::Error("GetSoldiersCfg soldierId = " + std::to_string(key));
    return row;
}

} // namespace

void SoldiersDataMgr::Init()
{
    for (int level = 1; level <= Global::BuildingMaxLevel; level++) {
        const BuildingCfg* row = MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, level);
        if (row == nullptr)
            continue;
        // Levels are visited upward and try_emplace keeps the first entry, so an id listed at
        // several levels gets the lowest.
        for (const int id : SheetGenCommonFunc::GetListInt(row->unLockSoldiers + ";" + row->unLockHero, ';'))
            soldiersOrHeroUnluckLevelDict.try_emplace(id, level);
    }
}

int SoldiersDataMgr::GetsoldiersOrHeroUnluckLevel(int id) const
{
    const auto found = soldiersOrHeroUnluckLevelDict.find(id);
    // An id that no building level lists gives 0.
    return found != soldiersOrHeroUnluckLevelDict.end() ? found->second : 0;
}

std::string SoldiersDataMgr::GetLockDesc(int id) const
{
    return Localization::Format("common_prompt_5", GetsoldiersOrHeroUnluckLevel(id));
}

std::vector<int> SoldiersDataMgr::GetIds(bool isSort, const std::vector<int>& ids) const
{
    std::vector<int> ordered = ids;
    // Owned units come first, and each group keeps its given order.
    if (isSort)
        std::ranges::stable_partition(ordered, IsOwned);
    return ordered;
}

std::vector<int> SoldiersDataMgr::GetSoldiersIds(bool isSort) const
{
    return GetIds(isSort, soldiersIds);
}

std::vector<int> SoldiersDataMgr::PickIds(const std::vector<int>& ids, const std::function<bool(int)>& predicate) const
{
    std::vector<int> picked;
    std::ranges::copy_if(ids, std::back_inserter(picked), predicate);
    return picked;
}

std::vector<int> SoldiersDataMgr::GetAllUnlockSoldiersId() const
{
    return PickIds(soldiersIds, IsOwned);
}

std::vector<int> SoldiersDataMgr::GetAllLockSoldiersId() const
{
    return PickIds(soldiersIds, std::not_fn(IsOwned));
}

std::vector<int> SoldiersDataMgr::GetAllUnlockHeroId(bool isSort) const
{
    std::vector<int> owned = PickIds(heroIds, IsOwned);
    if (isSort)
        std::ranges::stable_partition(owned, [](int id) { return Game::user->IsHeroFighting(id); });
    return owned;
}

std::vector<int> SoldiersDataMgr::GetAllLockHeroId() const
{
    return PickIds(heroIds, std::not_fn(IsOwned));
}

bool SoldiersDataMgr::IsCanUpgradeSoldiers() const
{
    return std::ranges::any_of(Game::user->GetUnLockSoldiers(), Global::IsCanUpgradeSoldiersOrHero);
}

const SoldiersCfg* SoldiersDataMgr::GetSoldiersCfg(int id, int level)
{
    const BattleUnitType type = BattleUnitTypeOf(id);
    // The level 1 row is the base for every derived level. A box returns it unchanged, whatever
    // the level.
    const SoldiersCfg* source = FindRow(id * 100 + 1);
    if (source == nullptr || type == BattleUnitType::Box)
        return source;
    if (type == BattleUnitType::Summoned)
        source = FindRow(id * 100 + ChangingTierOf(level) * kLevelsPerTier + 1);
    if (source == nullptr)
        return nullptr;

    // Missing rows have returned by now, so no empty entry is stored. The key keeps units apart
    // only while levels stay below 100: id 5 at level 101 would share 601 with id 6 at level 1.
    const auto [entry, isNew] = soldiersCfgDict.try_emplace(id * 100 + level);
    if (isNew)
        entry->second = Derive(*source, id, level);
    return &entry->second;
}

std::string SoldiersDataMgr::GetRes(const std::string& res, int level, int id)
{
    const BattleUnitType type = BattleUnitTypeOf(id);
    const bool hasLooks = type == BattleUnitType::Soldiers || type == BattleUnitType::Monster;
    // Levels below 10 keep the plain name, 10 to 19 add "_l2", and 20 upward add "_l3".
    return hasLooks && TierOf(level) > 0 ? res + "_l" + std::to_string(ChangingTierOf(level) + 1) : res;
}

int SoldiersDataMgr::GetSkillId(int skillId, int level)
{
    // Zero means no skill and must stay zero. Otherwise the tiers use consecutive ids: 7 becomes 8
    // at level 10 and 9 from level 20.
    return skillId == 0 ? 0 : skillId + ChangingTierOf(level);
}

int SoldiersDataMgr::GetSoldiersUpgradeMedal(float medal, int level)
{
    return UpgradeMedal(medal, level, kSoldierMedalFactors);
}

int SoldiersDataMgr::GetHeroUpgradeMedal(float medal, int level)
{
    return UpgradeMedal(medal, level, kHeroMedalFactors);
}

int SoldiersDataMgr::GetHeroDieCount() const
{
    return static_cast<int>(Game::user->GetDeathHeroIds().size());
}

std::int64_t SoldiersDataMgr::GetHeroReviveTimeCountDown(int id) const
{
    if (GetHeroDieCount() == 0 || Game::user->IsHeroAlive(id))
        return 0;
    const SoldiersCfg* cfg = Global::GetSoldiersCfg(id);
    // Milliseconds are cut to whole seconds: 45900 ms after death, a reviveTime of 60 leaves 15.
    // The result stops at 0, which also stands for a living hero or a missing row.
    const std::int64_t deadSeconds = (Utils::GetSystemTimeMS() - Game::user->GetUnitData(id).dieTime) / 1000;
    return cfg != nullptr ? std::max<std::int64_t>(cfg->reviveTime - deadSeconds, 0) : 0;
}

std::int64_t SoldiersDataMgr::GetShowHeroReviveCountDown() const
{
    const std::vector<CommonPram> dead = GetHeroDieInfos();
    return dead.empty() ? 0 : dead.front().pram2;
}

std::vector<CommonPram> SoldiersDataMgr::GetHeroDieInfos() const
{
    std::vector<CommonPram> dead;
    for (const int id : Game::user->GetDeathHeroIds())
        dead.push_back({id, Math::ToInt(GetHeroReviveTimeCountDown(id))});
    // The shortest wait comes first, which GetShowHeroReviveCountDown relies on when it takes the
    // front entry.
    std::ranges::stable_sort(dead, {}, &CommonPram::pram2);
    return dead;
}

bool SoldiersDataMgr::IsCanFreeReviveHero() const
{
    // The count must be checked too, because a countdown of 0 is also what an empty list gives.
    return GetHeroDieCount() > 0 && GetShowHeroReviveCountDown() == 0;
}

int SoldiersDataMgr::GetHeroReviveSpendDiamond(int id) const
{
    return Global::GetSkipWaitDiamond(Math::ToInt(GetHeroReviveTimeCountDown(id)));
}
