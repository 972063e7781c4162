/*
 * Keeps the castle mode's progress in memory and writes the whole record back when a star result
 * or a reward is added. Load must run first, because the other methods throw on an empty record.
 */
#include "game/castle/OccupyDataMgr.h"

#include "engine/core/Statics.h"
#include "game/castle/CastleTypes.h"
#include "game/data/SavedRecords.h"

#include <limits>

std::optional<OccupyData> OccupyDataMgr::data;
const StaticReset OccupyDataMgr::reset(Lifetime::Run, data);

void OccupyDataMgr::Load()
{
    if (!data)
        data = LoadRecord<OccupyData>(saveKey).value_or(OccupyData());
}

void OccupyDataMgr::Save()
{
    SaveRecord(saveKey, data.value());
}

int OccupyDataMgr::GetChapterStarCount(int chapter)
{
    // This is the largest chapter whose level ids still fit in an int. Chapters beyond it count as
    // having no stars instead of overflowing.
    constexpr int kLastChapter = (std::numeric_limits<int>::max() - castle::kLevelsPerChapter) / castle::CfgIdOf(1, 0);
    if (chapter > kLastChapter || chapter < -kLastChapter)
        return 0;
    int stars = 0;
    for (int level = 1; level <= castle::kLevelsPerChapter; ++level)
        stars += GetLevelStarCount(castle::CfgIdOf(chapter, level));
    return stars;
}

bool OccupyDataMgr::SaveLevelStar(int cfgId, int starCount)
{
    OccupyData& record = data.value();
    // Only beating the newest unlocked level opens the next id, so replaying older ones unlocks
    // nothing.
    if (cfgId == record.unlockedMaxLv)
        ++record.unlockedMaxLv;
    // The key test lets a first victory be noted even with zero stars. Later ones must beat the
    // stored count, as a tie changes nothing.
    if (record.passLevelStarInfo.ContainsKey(cfgId) && GetLevelStarCount(cfgId) >= starCount)
        return false;
    record.passLevelStarInfo.Set(cfgId, starCount);
    Save();
    return true;
}

bool OccupyDataMgr::IsRewardCollected(int rewardId)
{
    return std::ranges::count(data.value().rewardColledIds, rewardId) > 0;
}

void OccupyDataMgr::CollectReward(int rewardId)
{
    data.value().rewardColledIds.push_back(rewardId);
    Save();
}
