#pragma once

#include "game/frame/Singleton.h"
#include "game/pvp/PVPBattleData.h"
#include "game/pvp/PVPRankData.h"
#include "game/pvp/UserPvpData.h"

#include <array>
#include <memory>

class RandomSource;

// The ladder. It needs no server: its rivals are made from the season's number, so that they are the same at every
// start, and their trophies drift by the hour.
class PVPDataMgr : public Singleton<PVPDataMgr> {
public:
    static constexpr int pvpMaxChangeCount = UserPvpData::kChallengesPerDay;
    static constexpr int kRivalCount = 100;

    PVPDataMgr();

    // Builds the ladder the first time; later it brings the player's row up to date.
    void Init();
    void InitRankDatas(int seasonId, int rankLevel);
    void UpdatePlayerSelfData();
    // Moves on to the next rank level and to this hour's trophies, when either is due, and sorts.
    void UpdateRankDatas();

    // The best so many.
    std::vector<PVPRankData> GetRankDatas(int count) const;
    const PVPRankData& PlayerSelfRankData() const { return *_selfRankData; }
    // Five new rivals near the player's trophies, the strongest first.
    std::vector<PVPRankData> GetChallengeDatas() const;
    // An estimate, for a player who is not among the best.
    int GetRank(int trophies) const;
    std::string GetRankTitle() const;

    static int GetRewardTrophyCount(bool isWin);
    // From 1, the best, to 8.
    static int GetGloryLevel(int trophies);
    static int GetRankLevel(int trophies);
    // Rank levels run from 0 to one below this, each with its title.
    static constexpr int RankLevelCount() { return static_cast<int>(rankTileArr.size()); }
    // Seconds to the end of the season.
    static std::int64_t GetEndTime();
    // The crowns towards the first level of the pass whose free reward is open, and those that it takes: -1 when there
    // is none.
    static int CrownShowNum();
    static int CrownShowMaxNum();
    // What is left of the player's crowns after the levels before this one.
    static int CrownsTowards(int level);

private:
    struct IdRange {
        int first;
        int end;
    };

    static constexpr std::array rankTileArr{"PVPPage_3", "PVPPage_4"};
    static constexpr std::array trophyNumArr{2200, 4000};
    static constexpr std::array gloryLevelArr{4000, 3600, 3200, 2200, 2000, 1600, 1100, 1000};
    // Avatars that may repeat, and portraits that do not.
    static constexpr IdRange avatarDefualtV2{1, 22};
    static constexpr IdRange avatarUserV2{100, 199};

    static std::vector<int> GetAvatarIds(RandomSource& random, int total);
    PVPRankData MakeRival(std::string name, int avatarId, int trophies) const;
    static std::string ShownAvatar(int drawn);
    void RefreshRankTropyCount();
    void SortRank();

    const std::vector<PVPBattleData> brackets;
    const std::shared_ptr<PVPRankData> _selfRankData = std::make_shared<PVPRankData>();
    // The rivals and the player.
    std::vector<std::shared_ptr<PVPRankData>> datas;
    // The rivals' avatars as drawn, by their generation order.
    std::vector<int> drawnAvatars;
    int curRankLevel = -1;
    std::int64_t baseRankSeed = 0;
    std::int64_t refreshRankSeed = 0;
    int minTrophyCount = 0;
    int maxTrophyCount = 0;
    bool isInited = false;
};
