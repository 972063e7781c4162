/*
 * Records progress across the islands of the current stage group, moves the player on to the next
 * group, and keeps the levels of the city's buildings. Some records are keyed by IslandKey and
 * others by the bare island index, so ClearStage has to empty them between groups. PassStage,
 * ResetResRewardTime and the two building setters change the record without calling Save.
 */
#include "game/data/User.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Utils.h"
#include "game/rules/Global.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"

void User::SetIndexPos(int index)
{
    if (index != userData.indexPos)
        Store(userData.indexPos, index);
}

void User::SetStage(int stageId)
{
    // Going back to an earlier stage keeps the maximum: with maxStage 12, stage 5 leaves it at 12.
    userData.maxStage = std::max(userData.maxStage, stageId);
    Store(userData.stage, stageId);
}

// Island 5 of group 2 becomes "2_5".
std::string User::IslandKey(int index) const
{
    return Format("{0}_{1}", userData.stageGroup, index);
}

bool User::IsPassStage(int index) const
{
    return userData.passStageInfo.ContainsKey(IslandKey(index));
}

void User::PassStage(int index)
{
    if (IsPassStage(index))
        return;
    // The dictionary answers IsPassStage, while the list keeps the order of passing for the
    // report. The check above keeps repeats out of both.
    userData.passStageInfo.Add(IslandKey(index), 1);
    userData.passedStages.push_back(index);
}

// The report, the chips and the income time belong to the group being left, so they come before
// SetStageGroup. The report also reads passedStages, which ClearStage empties.
void User::PassStageGroup()
{
    TrackStageGroupPass();
    PayStageGroupChips();
    ResetResRewardTime(userData.stageGroup, Utils::GetSystemTimeMS());
    SetStageGroup(userData.stageGroup + 1);
    ClearStage();
    TrackingMgr::UserSet("cur_stageGroup", userData.stageGroup);
}

void User::TrackStageGroupPass() const
{
    const Json::Object properties{{"stageGroup", userData.stageGroup},
                                  {"stageSequence", userData.passedStages},
                                  {"heroIds", GetBattleHeroIds()},
                                  {"sodiersInfoNew", GetBattleSolidersInfo()}};
    // The properties are captured by copy, so the event describes the finished group even if the
    // stage data is cleared before it runs.
    Tools::DelayTime(this, 0, [properties] { TrackingMgr::LogEvent("stage_group_pass", properties); });
}

void User::PayStageGroupChips()
{
    const StageGroupCfg* group = StageGroupCfgMgr::Instance().GetDataByID(userData.stageGroup);
    if (!group)
        return;
    // The group's hero is paid out as chips when the player already has it.
    if (group->unLockHero != 0 && IsUnLockSoldiersOrHero(group->unLockHero))
        AddChip(group->unLockHero, Global::heroChangeToChipCount, true);
    for (const ChipData& chips : Tools::ParseChipDatas(group->chips))
        AddChip(chips.id, chips.count, true);
}

void User::ClearStage()
{
    userData.passStageInfo.Clear();
    userData.passedStages.clear();
    userData.stageSoldiersInfo.Clear();
    userData.stageBuildingsInfo.Clear();
    userData.stageBridgeInfo.Clear();
    Store(userData.indexPos, UserData::kNoCamp);
}

void User::SaveStageSoldiersInfo(int index, const OrderedMap<int, int>& garrison)
{
    // An empty garrison writes nothing, and an earlier entry for the island stays.
    if (garrison.IsEmpty())
        return;
    std::vector<std::string> pieces;
    for (const auto& [id, count] : garrison)
        pieces.push_back(Format("{0}-{1}", id, count));
    // Four of unit 10 and five of unit 11 are stored as "10-4;11-5".
    userData.stageSoldiersInfo.Set(IslandKey(index), Join(pieces, ";"));
    Save();
}

std::optional<std::string> User::GetStageSoldiersInfo(int index) const
{
    const std::string* garrison = userData.stageSoldiersInfo.Find(IslandKey(index));
    return garrison ? std::optional(*garrison) : std::nullopt;
}

void User::SaveStageBuidingInfo(int index, const std::string& buildings)
{
    // The key has no group in it, so island 5 of two groups would share one entry.
    userData.stageBuildingsInfo.Set(index, buildings);
    Save();
}

std::string User::GetStageBuidingInfo(int index, const std::string& defaultText) const
{
    return userData.stageBuildingsInfo.Get(index, defaultText);
}

void User::AddStageBridgeInfo(int stageId, const std::string& bridges)
{
    userData.stageBridgeInfo.Set(stageId, bridges);
    Save();
}

std::string User::GetStageBridgeInfo(int stageId, const std::string& defaultText) const
{
    return userData.stageBridgeInfo.Get(stageId, defaultText);
}

void User::ResetResRewardTime(int stageGroup, int64_t time)
{
    userData.resRewardInfo.Set(stageGroup, time);
}

// The reference points into the saved record, so the setters below change it in place.
BuildingData& User::GetBuildingData(BuildingType type)
{
    return userData.mainCityData.buildingInfo.At(type);
}

void User::SetBuildingUpgradeTime(BuildingType type, int64_t time)
{
    GetBuildingData(type).upgradeTime = time;
}

void User::BuildingUpgrade(BuildingType type)
{
    const int level = ++GetBuildingData(type).level;
    if (type == BuildingType::MainBuilding)
        TrackingMgr::UserSet("mainBuildingLevel", level);
    // Going from 0 to 1 is construction and is not logged as a level-up; going from 1 to 2 is.
    const bool isFirstBuild = level < 2;
    if (isFirstBuild)
        return;
    TrackingMgr::LogEvent("building_level_up", {{"type", NameOf(type)}, {"level", level}});
    AnalyticsMgr::LogEvent("building_level_up", "type", NameOf(type), "level", level);
}
