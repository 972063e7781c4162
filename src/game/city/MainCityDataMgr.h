#pragma once

#include "engine/core/Callback.h"
#include "game/city/BuildingType.h"
#include "game/frame/Singleton.h"
#include "game/rules/PropType.h"

#include <cstdint>
#include <vector>

struct BuildingCfg;

// Income per hour.
struct BuildingProductionInfo {
    int gold = 0;
    int wood = 0;

    void Add(const BuildingProductionInfo& other);
};

// The rules of the city's buildings: upgrades with their checks, prices and waits, the caps on gold and wood, and what
// a new level of the main building brings. Levels and start times live in the player's record.
class MainCityDataMgr : public Singleton<MainCityDataMgr> {
public:
    // 0 until the first UpdateMaxGoldWoodCount.
    std::int64_t maxGold = 0;
    std::int64_t maxWood = 0;

    MainCityDataMgr();
    void Init() {}

    static bool IsWallBuildingType(BuildingType type);
    static bool IsDefenceTowerBuildingType(BuildingType type);
    // Of one of a row's lists of unlocks.
    static std::vector<int> IdsOf(const std::string& list);
    // None for the ids from 50 on, which name features instead of buildings.
    static BuildingType UnLockFuncIdChangeToBuildingType(int id);
    const std::vector<BuildingType>& GetBuildingAllTypes() const { return buildingAllTypes; }

    // Null, and logged, when there is no such row.
    const BuildingCfg* GetBuildingCfg(BuildingType type, int level) const;
    const BuildingCfg* GetBuildingCurLevelCfg(BuildingType type) const;
    bool IsBuildingFullLevel(BuildingType type) const;

    void UpdateMaxGoldWoodCount();
    std::int64_t GetGoldCapacity() const { return maxGold; }
    std::int64_t GetWoodCapacity() const { return maxWood; }
    int GetGoldCapacityByBuildingType(BuildingType type) const;
    int GetWoodCapacityByBuildingType(BuildingType type) const;
    bool IsGoldFull() const;
    bool IsWoodFull() const;

    // From its start until it is finished or cancelled, even when its time has run out.
    bool HasUnfinishedUpgrade(BuildingType type) const;
    // Seconds; negative once the time has run out.
    int GetBuildingUpgradeCountDown(BuildingType type) const;
    int GetBuildingUpgradeingCount() const;
    int GetUpgradeImmediateFinishDiamond(BuildingType type) const;
    // The callback hears the reason, None when the upgrade is allowed.
    bool IsCanBuildingUpgrade(BuildingType type, const Callback<BuildingUpgradeLimitType>& callback = nullptr) const;

    // Pays and starts; the caller has checked.
    void BuildingUpgrade(BuildingType type);
    // These two do nothing to a building without an unfinished upgrade.
    void BuildingUpgradeFinish(BuildingType type, bool isImmediateFinish);
    void BuildingUpgradeCancel(BuildingType type);

    // What the main building's current level brings.
    void UnLockNewBuilding();
    void UnLockSoldiersAndHero();

    bool IsBankFull() const;
    bool IsShowBankReward() const;
    BuildingProductionInfo GetAllProductionPreHour() const;
    BuildingProductionInfo GetProductionPreHourByBuildingType(BuildingType type) const;
    BuildingProductionInfo GetBankPreHour() const;
    std::vector<RewardInfo> GetShipRewards() const;

private:
    const BuildingCfg& RequireCurLevelCfg(BuildingType type) const;
    BuildingUpgradeLimitType FindUpgradeLimit(BuildingType type) const;
    void RaiseWithItsGroup(BuildingType type);
    bool HasBankReached(int capacityDivisor) const;

    std::vector<BuildingType> buildingAllTypes;
};
