#pragma once

#include "game/config/Rows.h"
#include "game/frame/Singleton.h"
#include "game/ui/CommonPram.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

// The catalogue of units: the player's kinds in the order they are shown, when each unlocks, the figures of any kind at
// any level, and the wait and price of reviving heroes. Ids here are kinds, without a level.
class SoldiersDataMgr : public Singleton<SoldiersDataMgr> {
public:
    const std::vector<int> soldiersIds{10, 11, 12, 20, 14, 19, 13, 15, 17};
    const std::vector<int> heroIds{110, 130, 160, 180, 120, 140, 150, 190, 210, 170, 200, 220};

    void Init();
    // The main-building level that brings the kind; 0 when none does.
    int GetsoldiersOrHeroUnluckLevel(int id) const;
    // The same, as the player reads it on a locked card.
    std::string GetLockDesc(int id) const;

    // Sorted, the owned kinds come first.
    std::vector<int> GetIds(bool isSort, const std::vector<int>& ids) const;
    std::vector<int> GetSoldiersIds(bool isSort) const;
    std::vector<int> PickIds(const std::vector<int>& ids, const std::function<bool(int)>& predicate) const;
    std::vector<int> GetAllUnlockSoldiersId() const;
    std::vector<int> GetAllLockSoldiersId() const;
    // Sorted, the fighting heroes come first.
    std::vector<int> GetAllUnlockHeroId(bool isSort) const;
    std::vector<int> GetAllLockHeroId() const;
    bool IsCanUpgradeSoldiers() const;

    // Derived once from the kind's first row, and kept for the run. Null, and logged, when there is no such row.
    const SoldiersCfg* GetSoldiersCfg(int id, int level);
    // Soldiers and monsters change their look, and every skill its row, at levels 10 and 20.
    static std::string GetRes(const std::string& res, int level, int id);
    static int GetSkillId(int skillId, int level);
    // The medals that take a unit from `level` to the next.
    static int GetSoldiersUpgradeMedal(float medal, int level);
    static int GetHeroUpgradeMedal(float medal, int level);

    int GetHeroDieCount() const;
    // Seconds until the hero comes back for free.
    std::int64_t GetHeroReviveTimeCountDown(int id) const;
    // The shortest of them.
    std::int64_t GetShowHeroReviveCountDown() const;
    // {hero, seconds} for each dead hero, the shortest wait first.
    std::vector<CommonPram> GetHeroDieInfos() const;
    bool IsCanFreeReviveHero() const;
    int GetHeroReviveSpendDiamond(int id) const;

private:
    std::unordered_map<int, int> soldiersOrHeroUnluckLevelDict;
    std::unordered_map<int, SoldiersCfg> soldiersCfgDict;
};
