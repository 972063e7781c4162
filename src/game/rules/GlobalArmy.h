#pragma once

#include "game/rules/BattleUnitType.h"

#include <string>

struct CommonPram;
struct SoldiersCfg;
struct SoldiersInfoCfg;

// The kinds of unit, their rows and levels, and what the player's army costs.
namespace Global {

inline constexpr int kPlayerLevel = -1;

inline BattleUnitType GetBattleUnitTypeById(int id)
{
    return BattleUnitTypeOf(id);
}
inline bool IsMySoldiers(int id)
{
    return id < 1000;
}
// The player's soldiers and summons, which a ladder rival's army wears in colours of its own. Heroes keep theirs.
inline bool HasRivalLook(int id)
{
    const BattleUnitType type = BattleUnitTypeOf(id);
    return id < 10000 && (type == BattleUnitType::Soldiers || type == BattleUnitType::Summoned);
}
// Null without a row. The level counts only for the player's kinds: any other id carries its own.
const SoldiersCfg* GetSoldiersCfg(int id, int level = kPlayerLevel);
int GetSoldiersLevel(int id);
// {the id of the same kind at that level, the level}
CommonPram ParseSoldierId(int id, int level);
// The handbook knows an enemy by its kind and its look, 1 to 3.
int ParseSoldierIdToKey(int id);
const SoldiersInfoCfg* GetSoldiersInfoCfg(int id);
std::string GetEnemyDesc(int id);
bool IsShowHp(BattleUnitType type);

int GetPopulationLimit();
// What a full army of average unlocked soldiers costs.
void CalcArmyToMaxPowerRes(int& gold, int& wood);
// Adds what it costs to turn the camp's army into the saved one.
void CalcArmyToLastSaveRes(int& gold, int& wood);
bool IsShowAirDropBtn();
bool IsCanUpgradeSoldiersOrHero(int id);
bool IsSoldiersOrHeroMaxLevel(int id);

} // namespace Global
