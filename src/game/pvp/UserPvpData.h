#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/data/SerializationDict.h"
#include "game/frame/Singleton.h"
#include "game/net/PVP_Date.h"

// The saved PVP record. The names and order of its members are the save format.
struct PVPInfo {
    bool isBuyToken = false;
    int pvpSeason = -1; // Unused.
    int pvpRankLevel = 0;
    int crownNum = 0;
    int trophyNum = 1000;
    int dayOfYear = -1;                                      // Of the last daily reset.
    int pvpChangeCount = 0;                                  // Challenges left today.
    SerializationDict<int, int> pvpBattleSoldierInfo;        // Unused.
    SerializationDict<std::string, bool> warTokenRewardInfo; // Collected rewards, as "<level><track>".

    FIELDS(isBuyToken, pvpSeason, pvpRankLevel, crownNum, trophyNum, dayOfYear, pvpChangeCount, pvpBattleSoldierInfo,
           warTokenRewardInfo)
};

// The player's PVP state: trophies, crowns, today's challenges, the season and its war-token pass.
class UserPvpData : public Object, public Singleton<UserPvpData> {
public:
    static constexpr int kChallengesPerDay = 20;
    // The two tracks of the pass's rewards.
    static constexpr int kFreeTrack = 0;
    static constexpr int kPassTrack = 1;
    // What GetRealRewardLevel answers when the crowns cover every level.
    static constexpr int kPastLastLevel = 9999999;
    // Before the player's id, the key of the saved record.
    static constexpr const char* kSaveKeyPrefix = "vantreles_pvpData";

    void Load(const std::string& playerId);
    void Save() const;
    // Deletes the stored record; the live one stays.
    void Clear() const;
    // On a new day, restores the challenges. It does not save.
    void ResetDay();

    void Win(int trophies);
    void Fail(int trophies);

    int TrophyNum() const { return pvpInfo.trophyNum; }
    int CrownNum() const { return pvpInfo.crownNum; }
    bool IsBuyToken() const { return pvpInfo.isBuyToken; }
    int PvpChangeCount() const { return pvpInfo.pvpChangeCount; }
    int PvpRankLevel() const { return pvpInfo.pvpRankLevel; }
    // The player's own army, live.
    SerializationDict<int, int>& PvpBattleSoldierInfo() const;

    int PvpSeasonId() const { return serverData.id; }
    const std::string& PvpSeasonName() const { return serverData.name; }
    // The name as the player reads it: one of the form "Season 3" is written in the player's language.
    static std::string SeasonTitle(const std::string& name);
    int64_t PvpSeasonStartTime() const { return serverData.startTime; }
    int64_t PvpSeasonEndTime() const { return serverData.endTime; }
    // Seconds; negative once the season is over, and before it is known.
    int64_t PvpSeasonEndTimeCountDown() const;

    void BuyToken();
    // Whether the reward is still open. Whether the crowns reach its level is for the caller to check.
    bool IsCanGetWarTokenReward(int level, int track) const;
    // Marks the reward as collected; the caller grants it.
    void GetWarTokenReward(int level, int track);
    bool IsGetWarTokenRewarded(int level, int track) const;
    // The first level whose free reward is open, or 0.
    int GetRewardShowLevel() const;
    // The level that the player's crowns are working on.
    int GetRealRewardLevel() const;

    // Empty until the remote configuration is active. Not saved.
    PVP_Date serverData;

private:
    std::string saveKey = kSaveKeyPrefix;
    PVPInfo pvpInfo;
};
