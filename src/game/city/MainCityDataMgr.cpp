/*
 * Answers questions about the city's buildings and carries out their upgrades. Levels, start times
 * and money are read from and written to Game::user, while prices, durations and caps come from
 * the config row of the current level. An upgrade is checked with IsCanBuildingUpgrade, paid for
 * and started with BuildingUpgrade, and ended by BuildingUpgradeFinish or BuildingUpgradeCancel.
 * Only finishing raises the level. It then recomputes the cached caps, and for the main building
 * it also hands out the unlocks before listeners are told.
 */
#include "game/city/MainCityDataMgr.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/city/StageGroupDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/config/SheetGenCommonFunc.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/Utils.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalRewards.h"

namespace {

constexpr int kFirstFeatureId = 50;
constexpr float kShipShareOfCaps = 0.2f;
// The bank's badge shows at a third of its capacity.
constexpr int kBankBadgeDivisor = 3;

int LevelOf(BuildingType type)
{
    return Game::user->GetBuildingData(type).level;
}

// The four walls share the rows of the first, and so do the four towers.
BuildingType FirstOfGroup(BuildingType type)
{
    if (MainCityDataMgr::IsWallBuildingType(type))
        return BuildingType::WallTop;
    return MainCityDataMgr::IsDefenceTowerBuildingType(type) ? BuildingType::DefenceTower1 : type;
}

} // namespace

void BuildingProductionInfo::Add(const BuildingProductionInfo& other)
{
    gold += other.gold;
    wood += other.wood;
}

// "6;7" gives 6 and 7.
std::vector<int> MainCityDataMgr::IdsOf(const std::string& list)
{
    return SheetGenCommonFunc::GetListInt(list, ';');
}

MainCityDataMgr::MainCityDataMgr()
{
    // Relies on the enum's values running on without a gap from WallTop to DefenceTower4, which
    // makes 12 buildings. None and FarmerHouse lie outside and are never counted.
    for (int type = static_cast<int>(BuildingType::WallTop); type <= static_cast<int>(BuildingType::DefenceTower4);
         type++)
        buildingAllTypes.push_back(static_cast<BuildingType>(type));
}

bool MainCityDataMgr::IsWallBuildingType(BuildingType type)
{
    // Depends on the order of the enum: a value placed between the walls would count as a wall.
    // The towers are tested in the same way.
    return type >= BuildingType::WallTop && type <= BuildingType::WallRight;
}

bool MainCityDataMgr::IsDefenceTowerBuildingType(BuildingType type)
{
    return type >= BuildingType::DefenceTower1 && type <= BuildingType::DefenceTower4;
}

BuildingType MainCityDataMgr::UnLockFuncIdChangeToBuildingType(int id)
{
    // Below 50 the id is the enum's own number, so 6 gives GoldStorage.
    return id < kFirstFeatureId ? static_cast<BuildingType>(id) : BuildingType::None;
}

const BuildingCfg* MainCityDataMgr::GetBuildingCfg(BuildingType type, int level) const
{
    // The key is the group's first type times 1000 plus the level. WallLeft at level 3 reads row
    // 1003, and DefenceTower3 at level 2 reads row 9002. Levels have to stay below 1000 or they
    // would run into the next type's rows.
    const BuildingCfg* cfg =
        BuildingCfgMgr::Instance().GetDataByID(static_cast<int>(FirstOfGroup(type)) * 1000 + level);
    if (cfg == nullptr)
        Log::Error("GetBuildingUpgradeCountDown 获取升级剩余时间错误. buildingType = " + NameOf(type));
    return cfg;
}

const BuildingCfg* MainCityDataMgr::GetBuildingCurLevelCfg(BuildingType type) const
{
    return GetBuildingCfg(type, LevelOf(type));
}

// For callers that can't go on without the row; it throws where GetBuildingCurLevelCfg returns
// null.
const BuildingCfg& MainCityDataMgr::RequireCurLevelCfg(BuildingType type) const
{
    const BuildingCfg* cfg = GetBuildingCurLevelCfg(type);
    if (cfg == nullptr)
        throw Error("the building table has no row for the level of " + NameOf(type));
    return *cfg;
}

bool MainCityDataMgr::IsBuildingFullLevel(BuildingType type) const
{
    return LevelOf(type) >= Global::BuildingMaxLevel;
}

// The caps are cached sums, so this has to run after any change of level or they go stale.
void MainCityDataMgr::UpdateMaxGoldWoodCount()
{
    maxGold = maxWood = 0;
    for (const BuildingType type : buildingAllTypes) {
        maxGold += GetGoldCapacityByBuildingType(type);
        maxWood += GetWoodCapacityByBuildingType(type);
    }
}

int MainCityDataMgr::GetGoldCapacityByBuildingType(BuildingType type) const
{
    // A building at level 0 isn't built yet: it adds nothing, and its row isn't looked up.
    return LevelOf(type) > 0 ? RequireCurLevelCfg(type).maxGold : 0;
}

int MainCityDataMgr::GetWoodCapacityByBuildingType(BuildingType type) const
{
    return LevelOf(type) > 0 ? RequireCurLevelCfg(type).maxWood : 0;
}

bool MainCityDataMgr::IsGoldFull() const
{
    // Until the caps are first computed they are 0, so the store reads as full.
    return Game::user->Gold() >= maxGold;
}

bool MainCityDataMgr::IsWoodFull() const
{
    return Game::user->Wood() >= maxWood;
}

bool MainCityDataMgr::HasUnfinishedUpgrade(BuildingType type) const
{
    // The record may have no entry for the building, which counts as no upgrade.
    const BuildingData* building = Game::user->GetMainCityData().buildingInfo.Find(type);
    return building != nullptr && building->upgradeTime > 0;
}

// The row's upgradeTime is a duration in minutes, the record's is the start in milliseconds. With
// 5 minutes and a start 100 seconds ago this gives 300 - 100 = 200; after 310 seconds it gives
// -10. Rounding up keeps it at 1 or more while any time is left. It is 0 without an upgrade or
// without a row.
int MainCityDataMgr::GetBuildingUpgradeCountDown(BuildingType type) const
{
    const BuildingCfg* cfg = HasUnfinishedUpgrade(type) ? GetBuildingCurLevelCfg(type) : nullptr;
    if (cfg == nullptr)
        return 0;
    const std::int64_t elapsedMs = Utils::GetSystemTimeMS() - Game::user->GetBuildingData(type).upgradeTime;
    return Math::CeilInt(cfg->upgradeTime * 60.0f + elapsedMs * -0.001f);
}

// Upgrades whose time has run out no longer count, even if they haven't been finished, so they
// free their slot.
int MainCityDataMgr::GetBuildingUpgradeingCount() const
{
    const auto isRunning = [this](BuildingType type) { return GetBuildingUpgradeCountDown(type) > 0; };
    return static_cast<int>(std::ranges::count_if(buildingAllTypes, isRunning));
}

int MainCityDataMgr::GetUpgradeImmediateFinishDiamond(BuildingType type) const
{
    return Global::GetSkipWaitDiamond(GetBuildingUpgradeCountDown(type));
}

bool MainCityDataMgr::IsCanBuildingUpgrade(BuildingType type, const Callback<BuildingUpgradeLimitType>& callback) const
{
    const BuildingUpgradeLimitType limit = FindUpgradeLimit(type);
    callback(limit);
    return limit == BuildingUpgradeLimitType::None;
}

// The order of the checks decides which reason the player hears. With one slot, a building that is
// already being upgraded reports UpgradeBuildingLimitCount, since the count is tested first. A
// building at level 0 reports BuildingMaxLevel.
BuildingUpgradeLimitType MainCityDataMgr::FindUpgradeLimit(BuildingType type) const
{
    using Limit = BuildingUpgradeLimitType;
    const User& user = *Game::user;
    if (LevelOf(type) == 0 || IsBuildingFullLevel(type))
        return Limit::BuildingMaxLevel;
    if (GetBuildingUpgradeingCount() >= user.GetUpgradeBuildingLimitCount())
        return Limit::UpgradeBuildingLimitCount;
    if (GetBuildingUpgradeCountDown(type) > 0)
        return Limit::BuildingUpgradeing;

    const BuildingCfg& cfg = RequireCurLevelCfg(type);
    // The player's stage group must be past upgradeStage: a row with 3 needs group 4.
    if (cfg.upgradeStage >= user.StageGroup())
        return Limit::StageLimit;
    if (LevelOf(BuildingType::MainBuilding) < cfg.upgradeMainBuilding)
        return Limit::MainBuilding;
    if (!user.IsGoldEnough(cfg.upgradeGold, false) || !user.IsWoodEnough(cfg.upgradeWood, false))
        return Limit::GoldOrWood;
    return Limit::None;
}

// The level stays as it is until the upgrade is finished, so the price comes from the row of the
// level being left.
void MainCityDataMgr::BuildingUpgrade(BuildingType type)
{
    const BuildingCfg& cfg = RequireCurLevelCfg(type);
    User& user = *Game::user;
    user.AddGlod(-cfg.upgradeGold, false);
    user.AddWood(-cfg.upgradeWood, false);
    user.SetBuildingUpgradeTime(type, Utils::GetSystemTimeMS());
    user.Save();
}

// The steps depend on their order. The diamonds are priced while the start time is still set,
// because the countdown is 0 once it is cleared. The level rises before the caps and the unlocks
// are worked out, since both read the row of the new level.
void MainCityDataMgr::BuildingUpgradeFinish(BuildingType type, bool isImmediateFinish)
{
    if (!HasUnfinishedUpgrade(type))
        return;
    User& user = *Game::user;
    if (isImmediateFinish)
        user.AddDiamond(-GetUpgradeImmediateFinishDiamond(type), false);
    user.SetBuildingUpgradeTime(type, BuildingData::kNotUpgrading);
    user.BuildingUpgrade(type);
    user.Save();
    UpdateMaxGoldWoodCount();
    if (type == BuildingType::MainBuilding) {
        UnLockNewBuilding();
        UnLockSoldiersAndHero();
        Game::msgCenter->PostMessage(MsgEventDefine::MsgMainBuildingUpgradeFinished);
    }
    Game::msgCenter->PostMessage(MsgEventDefine::MsgGoldMaxOrWoodMaxChanged);
}

// Gives back half the price, rounded down: 125 gold returns 62. The level hasn't changed since the
// start, so this is the same row that was paid from.
void MainCityDataMgr::BuildingUpgradeCancel(BuildingType type)
{
    if (!HasUnfinishedUpgrade(type))
        return;
    const BuildingCfg& cfg = RequireCurLevelCfg(type);
    User& user = *Game::user;
    user.AddGlod(cfg.upgradeGold / 2, false);
    user.AddWood(cfg.upgradeWood / 2, false);
    user.SetBuildingUpgradeTime(type, BuildingData::kNotUpgrading);
    user.Save();
}

// Raises the listed buildings anew on each call, so it should run once for each level the main
// building gains. The caps are recomputed because a new storage adds to them.
void MainCityDataMgr::UnLockNewBuilding()
{
    const std::string& unlocks = RequireCurLevelCfg(BuildingType::MainBuilding).unLockFunc;
    if (unlocks.empty())
        return;
    for (const int id : IdsOf(unlocks)) {
        // Ids of features are passed over here.
        if (const BuildingType type = UnLockFuncIdChangeToBuildingType(id); type != BuildingType::None)
            RaiseWithItsGroup(type);
    }
    UpdateMaxGoldWoodCount();
    Game::msgCenter->PostMessage(MsgEventDefine::MsgGoldMaxOrWoodMaxChanged);
    Game::user->Save();
}

// An id of any one wall raises all four, and likewise for the towers; any other building is raised
// alone. Listeners get the whole group in one message.
void MainCityDataMgr::RaiseWithItsGroup(BuildingType type)
{
    Args raised;
    for (const BuildingType member : buildingAllTypes) {
        if (FirstOfGroup(member) != FirstOfGroup(type))
            continue;
        Game::user->BuildingUpgrade(member);
        raised.Add(member);
    }
    Game::msgCenter->PostMessage(MsgEventDefine::MsgUnLockNewBuilding, raised);
}

void MainCityDataMgr::UnLockSoldiersAndHero()
{
    const BuildingCfg& cfg = RequireCurLevelCfg(BuildingType::MainBuilding);
    for (const int id : IdsOf(cfg.unLockSoldiers))
        Game::user->AddNewSoldiersOrHero(id);
    for (const int id : IdsOf(cfg.unLockHero))
        Game::user->AddNewHero(id);
    // The level is saved already, and would never grant them again.
    Game::user->Save();
}

bool MainCityDataMgr::IsBankFull() const
{
    return HasBankReached(1);
}

bool MainCityDataMgr::IsShowBankReward() const
{
    return HasBankReached(kBankBadgeDivisor);
}

// Either resource is enough. The division drops the remainder, so with a capacity of 1000 gold the
// badge's mark is 333. Without a bank it is false, and no row is needed.
bool MainCityDataMgr::HasBankReached(int capacityDivisor) const
{
    if (LevelOf(BuildingType::Bank) <= 0)
        return false;
    const BuildingCfg& bank = RequireCurLevelCfg(BuildingType::Bank);
    const auto [gold, wood] = StageGroupDataMgr::Instance().GetAllStageGroupReward();
    return gold >= bank.maxGold / capacityDivisor || wood >= bank.maxWood / capacityDivisor;
}

// Only the bank yields anything, so the total is the bank's income, or nothing while its level is
// 0. GetBankPreHour itself doesn't look at the level.
BuildingProductionInfo MainCityDataMgr::GetAllProductionPreHour() const
{
    BuildingProductionInfo total;
    for (const auto& [type, building] : Game::user->GetMainCityData().buildingInfo) {
        if (building.level > 0)
            total.Add(GetProductionPreHourByBuildingType(type));
    }
    return total;
}

BuildingProductionInfo MainCityDataMgr::GetProductionPreHourByBuildingType(BuildingType type) const
{
    return type == BuildingType::Bank ? GetBankPreHour() : BuildingProductionInfo();
}

BuildingProductionInfo MainCityDataMgr::GetBankPreHour() const
{
    BuildingProductionInfo total;
    for (const auto& [groupId, row] : StageGroupCfgMgr::Instance().Dict()) {
        // Only groups below the player's current one pay: at group 4 those numbered under 4 count.
        if (groupId >= Game::user->StageGroup())
            continue;
        const auto [gold, wood] = StageGroupDataMgr::Instance().GetStageGroupHourlyReward(groupId);
        total.Add({gold, wood});
    }
    return total;
}

// A fifth of the cached caps, whatever is in store: a gold cap of 5000 brings 1000.
// UpdateMaxGoldWoodCount must have run, or both rewards are 0.
std::vector<RewardInfo> MainCityDataMgr::GetShipRewards() const
{
    return {{PropType::Gold, Math::ToLong(maxGold * kShipShareOfCaps)},
            {PropType::Wood, Math::ToLong(maxWood * kShipShareOfCaps)}};
}
