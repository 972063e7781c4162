/*
 * Builds a save for a player at the end of the tables, as JSON with one record for the player and
 * one for the castle mode. LatePlayer settles the keep's level first, since the caps of the other
 * buildings, the gold and wood in store and the unlocked units follow from it. The config tables
 * must be loaded beforehand, because the levels reached and the units unlocked are looked up
 * there.
 */
#include "abuse/LateSave.h"

#include "device/JsonRecords.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/config/SheetGenCommonFunc.h"
#include "game/data/UserData.h"
#include "game/rules/BattleUnitType.h"

#include <set>

namespace {

constexpr int kUnitLevel = 10;
constexpr int kSoldiersOfEachKind = 5;
constexpr int kDiamonds = 500;
constexpr int kMedals = 5000;

int HighestLevel(BuildingType type, int most)
{
    int level = 1;
    while (level < most && MainCityDataMgr::Instance().GetBuildingCfg(type, level + 1))
        ++level;
    return level;
}

// An upgrade waits for its row's stage group to be passed.
int KeepLevel(int stageGroup)
{
    // A row whose upgradeStage equals stageGroup stops the climb: in group 12, a level 9 row with
    // upgradeStage 12 leaves the keep at 9, while with 11 it goes on to 10 if that row exists.
    int level = 1;
    for (const BuildingCfg* row = MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, level);
         row && row->upgradeStage < stageGroup &&
         MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, level + 1);
         row = MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, ++level)) {
    }
    return level;
}

std::set<int> UnlockedUnits(int keepLevel, int stageGroup)
{
    std::set<int> units;
    for (int level = 1; level <= keepLevel; ++level) {
        const BuildingCfg* row = MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, level);
        // Both columns hold lists, so they are joined with their separator and read as one.
        for (const int id : SheetGenCommonFunc::GetListInt(row->unLockSoldiers + ";" + row->unLockHero, ';'))
            units.insert(id);
    }
    // The group being played is left out, as only those before it are passed.
    for (int group = 1; group < stageGroup; ++group) {
        const StageGroupCfg* row = StageGroupCfgMgr::Instance().GetDataByID(group);
        for (const int id : {row->unLockSoldiers, row->unLockHero}) {
            if (id != 0)
                units.insert(id);
        }
    }
    return units;
}

UserData LatePlayer()
{
    UserData user;
    user.stageGroup = StageGroupCfgMgr::Instance().GetDataCount();
    const int keep = KeepLevel(user.stageGroup);
    for (auto& [type, building] : user.mainCityData.buildingInfo)
        building.level = type == BuildingType::MainBuilding ? keep : HighestLevel(type, keep);
    const BuildingCfg* keepRow = MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, keep);
    // Half of the keep's maximum, so that income still has room to add.
    user.gold = keepRow->maxGold / 2;
    user.wood = keepRow->maxWood / 2;
    user.diamond = kDiamonds;
    user.medal = kMedals;
    for (const int id : UnlockedUnits(keep, user.stageGroup)) {
        user.unitDatas.Set(id, {.id = id, .level = kUnitLevel, .isNew = false});
        // Units of other types get a record but no count in the army.
        if (BattleUnitTypeOf(id) == BattleUnitType::Soldiers)
            user.battleSoldierInfo.Set(id, kSoldiersOfEachKind);
    }
    return user;
}

OccupyData LateCastle()
{
    OccupyData castle;
    for (const auto& [id, level] : OcupyStageCfgMgr::Instance().Dict())
        castle.unlockedMaxLv = std::max(castle.unlockedMaxLv, id);
    return castle;
}

} // namespace

Json MakeLateSave()
{
    return Json::Object{{"enciphered", Json::Object{{"{player}", ToJson(LatePlayer())},
                                                    {OccupyDataMgr::saveKey, ToJson(LateCastle())}}}};
}
