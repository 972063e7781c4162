#pragma once

// The rows of the game's tables, and the order of their blocks in the configuration file. The bake writes the file
// from these same lists of fields, so this header needs nothing but the engine's core.

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

#include <string>
#include <tuple>
#include <vector>

// Lists a row's fields in their stored order.
#define ROW_FIELDS(...)                                                                                                \
    FIELDS(__VA_ARGS__)                                                                                                \
    template <class Packet>                                                                                            \
    void Deserialize(Packet& packet)                                                                                   \
    {                                                                                                                  \
        VisitFields([&packet](const char*, auto& value) { packet.Read(value); });                                      \
    }

// A unit's class, which decides against whom it is strong.
NAMED_ENUM(SoldiersType, None, Infantry, Knight, Archer, Magic, Machine, Giant, Hero = 9, Box = 10);
// How many of an island's neighbours must be revealed for its bridges to stay.
NAMED_ENUM(UnlockType, OccupyOne, OccupyAll, OccupyTwo, OccupyThree, OccupyZero);

constexpr int RisenNeighboursNeeded(UnlockType type)
{
    switch (type) {
    case UnlockType::OccupyOne:
        return 1;
    case UnlockType::OccupyTwo:
        return 2;
    case UnlockType::OccupyThree:
        return 3;
    case UnlockType::OccupyAll:
        return 4;
    default:
        return 0;
    }
}

// Winning a PassStageGroup island, the boss's, passes the whole group.
NAMED_ENUM(StageType, Normal, PassStageGroup);
// Chooses the sound of a shot.
NAMED_ENUM(BulletType, None, Arrow, Magic);
NAMED_ENUM(MoveType, None, Arrow, Throw, Line);
NAMED_ENUM(SkillTriggerType, None, AttckCounter, Time, Probability, HandOperation, AttackHit);

// A level of the castle mode. ID is chapter * 100 + level.
struct OcupyStageCfg {
    int ID = 0;
    std::string stars; // three conditions
    int time = 0;      // seconds
    int coin = 0;

    ROW_FIELDS(ID, stars, time, coin)
};

// A star reward of a castle chapter. ID is chapter * 100 + number.
struct OcupyChapterRewardsCfg {
    int ID = 0;
    int starCount = 0;
    int rewardType = 0;  // a PropType
    int rewardCount = 0; // for a hero, its id
    int chipId = 0;

    ROW_FIELDS(ID, starCount, rewardType, rewardCount, chipId)
};

// The figures of a unit. ID is kind * 100 + level in the table, but the bare kind in a row that SoldiersDataMgr
// derives.
struct SoldiersCfg {
    int ID = 0;
    std::string res;
    std::string name;
    int level = 0;
    int quality = 0; // from 1
    SoldiersType type{};
    int hp = 0;
    int att = 0;
    float moveSpeed = 0;
    float attInterval = 0;
    float attDistance = 0;
    int def = 0;
    int attBack = 0;                   // percent chance to resist a knock-back
    std::vector<SoldiersType> matchup; // the classes that take double damage from it
    int attRemote = 0;
    int bulletId = 0;
    int skillId = 0;
    int reviveTime = 0; // seconds
    int gold = 0;
    int wood = 0;
    int upgradeGold = 0;
    int upgradeWood = 0;
    int upgradeChip = 0; // for a box, the RewardCfg it holds
    int upgradeMedal = 0;

    ROW_FIELDS(ID, res, name, level, quality, type, hp, att, moveSpeed, attInterval, attDistance, def, attBack, matchup,
               attRemote, bulletId, skillId, reviveTime, gold, wood, upgradeGold, upgradeWood, upgradeChip,
               upgradeMedal)
};

// A city building at one level, and what it takes to leave that level.
struct BuildingCfg {
    int ID = 0;
    std::string res;
    std::string fenceRes;
    std::string name;
    int hp = 0;
    int maxGold = 0;
    int maxWood = 0;
    int population = 0;
    std::string unLockSoldiers;
    std::string unLockHero;
    std::string unLockFunc;
    int upgradeStage = 0; // the stage group that must have been passed
    int upgradeMainBuilding = 0;
    int upgradeGold = 0;
    int upgradeWood = 0;
    int upgradeTime = 0; // minutes

    ROW_FIELDS(ID, res, fenceRes, name, hp, maxGold, maxWood, population, unLockSoldiers, unLockHero, unLockFunc,
               upgradeStage, upgradeMainBuilding, upgradeGold, upgradeWood, upgradeTime)
};

// An enemy island of the campaign.
struct StageCfg {
    int ID = 0;
    int gold = 0;
    int wood = 0;
    int diamond = 0;
    int medal = 0;
    std::string chips;    // unit-count; only the first pair is paid
    std::string soldiers; // unit-count;...
    std::string doorsHp;  // up-down-left-right
    UnlockType unlockType{};
    StageType type{};
    std::string buidings; // unit-slot;...

    ROW_FIELDS(ID, gold, wood, diamond, medal, chips, soldiers, doorsHp, unlockType, type, buidings)
};

// One map of the campaign.
struct StageGroupCfg {
    int ID = 0;
    std::string res; // the map string
    int width = 0;
    int height = 0;
    int timeGold = 0; // idle income per `interval` seconds
    int timeWood = 0;
    int interval = 0;
    int unLockSoldiers = 0;
    int unLockHero = 0;
    int population = 0;
    std::string chips;
    int videoTime = 0;
    int gold = 0;
    int wood = 0;
    int diamond = 0;

    ROW_FIELDS(ID, res, width, height, timeGold, timeWood, interval, unLockSoldiers, unLockHero, population, chips,
               videoTime, gold, wood, diamond)
};

struct BulletCfg {
    int ID = 0;
    BulletType type{};
    std::string resPrefab;
    std::string resSprite;
    MoveType moveType{};
    bool rotate = false;
    float moveSpeed = 0;
    int divideId = 0;
    std::string note;

    ROW_FIELDS(ID, type, resPrefab, resSprite, moveType, rotate, moveSpeed, divideId, note)
};

// One of a skill's three levels. Its kind, `type`, gives the parameters their meaning.
struct SkillCfg {
    int ID = 0;
    std::string res;
    std::string icon;
    std::string name;
    SkillTriggerType triggerType{};
    float triggerData = 0;
    int type = 0;
    int status = 0; // 1: it also works outside fights
    float parm1 = 0;
    float parm2 = 0;
    float parm3 = 0;
    float parm4 = 0;
    std::string info;

    ROW_FIELDS(ID, res, icon, name, triggerType, triggerData, type, status, parm1, parm2, parm3, parm4, info)
};

// The sprites of an island.
struct PlatformSkinCfg {
    int ID = 0;
    std::string bg01;
    std::string bg02;
    std::string bg03;
    std::string bridge_down;
    std::string bridge_left;
    std::string bridge_wall_down;
    std::string bridge_wall_left;
    int door = 0;
    int wall = 0;

    ROW_FIELDS(ID, bg01, bg02, bg03, bridge_down, bridge_left, bridge_wall_down, bridge_wall_left, door, wall)
};

// A level of the season pass. A reward is kind-count-unit.
struct TokenRewardCfg {
    int level = 0;
    std::vector<std::string> rewardInfo;
    std::vector<std::string> vipRewardInfo;
    int crownNum = 0; // on top of the levels before it

    ROW_FIELDS(level, rewardInfo, vipRewardInfo, crownNum)
};

// The task of the stage group ID.
struct TaskCfg {
    int ID = 0;
    int type = 0;
    int param = 0;
    int gold = 0;
    int wood = 0;
    int diamond = 0;
    std::string icon;
    std::string title;
    std::string info;
    std::string flag;

    ROW_FIELDS(ID, type, param, gold, wood, diamond, icon, title, info, flag)
};

// What is said of a unit in place of a skill. ID is the kind of a player's unit, but the whole id of an enemy.
struct SoldiersInfoCfg {
    int ID = 0;
    std::string icon;
    std::string name;
    std::string note;
    std::string info;

    ROW_FIELDS(ID, icon, name, note, info)
};

// What a treasure box holds.
struct RewardCfg {
    int ID = 0;
    int gold = 0;
    int wood = 0;
    int diamond = 0;
    int medal = 0;
    std::string chips;

    ROW_FIELDS(ID, gold, wood, diamond, medal, chips)
};

template <class Row>
int KeyOf(const Row& row)
{
    return row.ID;
}

inline int KeyOf(const TokenRewardCfg& row)
{
    return row.level;
}

// The row type of each block of the file. The three blocks of units fill one table.
using ConfigBlocks = std::tuple<OcupyStageCfg, OcupyChapterRewardsCfg, SoldiersCfg, SoldiersCfg, SoldiersCfg,
                                BuildingCfg, StageCfg, StageGroupCfg, BulletCfg, SkillCfg, PlatformSkinCfg,
                                TokenRewardCfg, TaskCfg, SoldiersInfoCfg, RewardCfg>;
