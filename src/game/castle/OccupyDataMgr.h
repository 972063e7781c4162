#pragma once

#include "game/data/SerializationDict.h"

#include <optional>

// Levels and rewards go by their table ids.
struct OccupyData {
    int unlockedMaxLv = 101;
    SerializationDict<int, int> passLevelStarInfo;
    std::vector<int> rewardColledIds;

    FIELDS(unlockedMaxLv, passLevelStarInfo, rewardColledIds)
};

// The progress in the castle mode. It is saved apart from the player's record, and only ever grows.
class OccupyDataMgr {
public:
    static constexpr const char* saveKey = "occupySaveKey";

    // Only the first call reads the store.
    static void Load();
    static void Save();

    static int GetMaxUnlockedLevel() { return data.value().unlockedMaxLv; }
    static bool IsLevelUnlocked(int cfgId) { return GetMaxUnlockedLevel() >= cfgId; }
    static int GetLevelStarCount(int cfgId) { return data.value().passLevelStarInfo.Get(cfgId); }
    static int GetChapterStarCount(int chapter);
    // Notes a victory. True when it is the level's first or best.
    static bool SaveLevelStar(int cfgId, int starCount);

    static bool IsRewardCollected(int rewardId);
    static void CollectReward(int rewardId);

private:
    static std::optional<OccupyData> data;
    static const class StaticReset reset;
};
