#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/city/BuildingType.h"
#include "game/data/Credit.h"
#include "game/data/SerializationDict.h"

// The player's saved records, with the values of a new player. The names and order of their members are the save
// format. Times are milliseconds of the local clock.

// One unlocked soldier kind or hero.
struct UnitData {
    int id = 0;
    int level = 1;
    bool isNew = true; // Not yet looked at.
    int chipCount = 0;
    bool isInBattle = true; // A hero that is set to fight.
    bool isAlive = true;
    int64_t dieTime = 0; // Stamped at a revival too.

    // The key of its row in the unit stats.
    int GetCfgId() const { return id * 100 + level; }

    FIELDS(id, level, isNew, chipCount, isInBattle, isAlive, dieTime)
};

struct BuildingData {
    static constexpr int64_t kNotUpgrading = -1;

    int64_t upgradeTime = kNotUpgrading; // When the running upgrade began.
    int level = 0;                       // 0: not built yet.

    FIELDS(upgradeTime, level)
};

struct MainCityData {
    MainCityData();

    // A building that the stored record lacks stands as a new player's does.
    void OnAfterDeserialize();

    int skinId = 1;
    int upgradeBuildingLimitCount = 1; // How many upgrades may run at once.
    SerializationDict<BuildingType, BuildingData> buildingInfo;

    FIELDS(skinId, upgradeBuildingLimitCount, buildingInfo)
};

// The daily video rewards.
struct DailyRewardData {
    int64_t refreshTime = -1;
    SerializationDict<int, int> rewardCountInfo; // Taken since the last refresh, by prop id.

    FIELDS(refreshTime, rewardCountInfo)
};

// One of the shop's daily offers.
struct RechargeDailyRewardInfo {
    int id = 0;
    int count = 0;
    bool isChip = false;
    bool isBuy = false;

    FIELDS(id, count, isChip, isBuy)
};

// The shop's daily goods.
struct RechargeDailyData {
    int64_t refreshTime = -1;
    int freeRewardIndex = -1;
    bool isBuyFree = false;
    std::vector<RechargeDailyRewardInfo> dailyRewardInfo;

    FIELDS(refreshTime, freeRewardIndex, isBuyFree, dailyRewardInfo)
};

// A reward earned or paid for that the player has not received yet: its icons are still flying to the counters, or
// the page that shows it waits for its tap. Paid at the next start if it never lands.
struct OwedGrant {
    int number = 0;
    int propType = 0;
    int64_t amount = 0;
    int unitId = 0; // Of chips.
    Credit credit = Credit::Earned;

    FIELDS(number, propType, amount, unitId, credit)
};

struct UserData {
    static constexpr int kNoCamp = -1;
    // Gold, wood, diamonds and medals stay within 0 and this, which no play reaches.
    static constexpr int64_t kMostBalance = 1'000'000'000'000;

    // Out of line, since nearly every file sees this record.
    UserData();
    UserData(UserData&&) noexcept;
    UserData& operator=(UserData&&) noexcept;
    ~UserData();

    std::string name;
    std::string avatar;
    int64_t gold = 1000;
    int64_t diamond = 20;
    int64_t wood = 1000;
    int64_t medal = 0;
    int stage = 1;
    int maxStage = 1;
    int buyNewPlayerGiftCount = 0;
    int64_t buyDailyGiftRefreshTime = -1; // From when the daily gift can be bought again.
    bool isDoubleGold = true;
    int doubleGoldCardCount = 0;
    int showSoldiersCampTipsCount = 0;

    SerializationDict<int, UnitData> unitDatas;
    SerializationDict<int, int> battleSoldierInfo; // The army: counts by unit id.
    SerializationDict<int, int> lastSaveBattleSoldierInfo;

    // The current stage group. An island is named by its map index, or by "<group>_<index>" where the key is a text.
    int stageGroup = 1;
    int indexPos = kNoCamp; // The island of the player's camp.
    SerializationDict<std::string, int> passStageInfo;
    std::vector<int> passedStages;
    SerializationDict<std::string, std::string> stageSoldiersInfo; // What is left of fought garrisons.
    SerializationDict<int, std::string> stageBridgeInfo;           // By stage id.
    SerializationDict<int, std::string> stageBuildingsInfo;

    SerializationDict<int, int64_t> resRewardInfo; // By stage group: from when its idle income counts.
    RechargeDailyData rechargeDailyData;
    SerializationDict<int, int> enemyHandbookInfo;
    DailyRewardData dailyRewardData;
    MainCityData mainCityData;
    int64_t lastShowShayuTime = 0; // The shark's timer.
    bool isFisrtFail = true;       // No battle has been lost yet.
    std::vector<OwedGrant> owedGrants;

    FIELDS(name, avatar, gold, diamond, wood, medal, stage, maxStage, buyNewPlayerGiftCount, buyDailyGiftRefreshTime,
           isDoubleGold, doubleGoldCardCount, showSoldiersCampTipsCount, unitDatas, battleSoldierInfo,
           lastSaveBattleSoldierInfo, stageGroup, indexPos, passStageInfo, passedStages, stageSoldiersInfo,
           stageBridgeInfo, stageBuildingsInfo, resRewardInfo, rechargeDailyData, enemyHandbookInfo, dailyRewardData,
           mainCityData, lastShowShayuTime, isFisrtFail, owedGrants)
};

// The settings, which are saved apart and in the clear.
struct SetupData {
    float musicVolume = 1;
    float soundVolume = 1;

    FIELDS(musicVolume, soundVolume)
};

// One entry of a table's chip list.
struct ChipData {
    int id = 0;
    int count = 0;
};

// What the makers' cloud test loads.
struct UserDataTest {
    std::string id;
    int score = 0;
    std::string data;

    FIELDS(id, score, data)
};
