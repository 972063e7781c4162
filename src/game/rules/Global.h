#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

class Node;

NAMED_ENUM(GAMESTATUS, FREE, FIGHTING, WIN, FAIL, TRANSFER_CAMP);

// The values and switches that the whole game shares. Global's rules are declared beside it, each set in a header of
// its own: GlobalStandPoints.h, GlobalGeometry.h, GlobalLists.h, GlobalRewards.h, GlobalArmy.h and GlobalScreens.h.
namespace Global {

inline constexpr int SoldiersMaxLevel = 30;
inline constexpr int BuildingMaxLevel = 10;
inline constexpr int fightingHeroMaxCount = 5;
// Chips given in place of a hero that the player has already.
inline constexpr int heroChangeToChipCount = 15;
// Above this stage group a weak army is warned of; above this main-building level formations can be saved.
inline constexpr int soldiersCampLevelLimit = 2;
inline constexpr const char* no_breaking_space = "\u00a0";
inline constexpr const char* strSoldiersPath = "Textures/Animasions/BattleUnit/";

inline GAMESTATUS GameStatus = GAMESTATUS::FREE;
inline bool IsArmyOnTheMove()
{
    return GameStatus == GAMESTATUS::FIGHTING || GameStatus == GAMESTATUS::TRANSFER_CAMP;
}
// Units are put on their points at once instead of walking there.
inline bool isInstantEmbattle = false;
inline bool isMyHandSkillAutoRelease = false;
inline bool isOtherHandSkillAutoRelease = false;
// Keeps a touch on a city building's controls from the map camera.
inline bool isTouchBuildingUi = false;
inline float beforeFightDelayTime = 0;
inline float showCelebrateTime = 3;
// Battle steps, and island updates, per frame.
inline int battleSpeedRatial = 1;
inline int stageSpeedRatial = 1;
// The pace of walking outside the fight.
inline float moveSpeedRatial = 1;
// The player's stage group when the last campaign fight ended.
inline int curPassStageGroup = 0;
// The din of melee plays while more warriors than the limit are engaged.
inline int warriorInBattleCount = 0;
inline int warriorMeleeSoundLimitCount = 4;
inline Ref<Node> tranClickInvalidZone;

// Once, after the configuration is loaded.
void Init();

} // namespace Global
