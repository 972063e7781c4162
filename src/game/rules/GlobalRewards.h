#pragma once

#include "game/data/Credit.h"
#include "game/rules/PropType.h"

#include <vector>

struct ResultParam;
struct SoliderData;

// What a stage gives, what a lost fight keeps of it, and what time costs in diamonds.
namespace Global {

std::vector<RewardInfo> GetStageRewardInfosByStage(int stageId);
std::vector<RewardInfo> GetStageRewardInfo(bool isWin, int dieEnemyCount);
// Cuts the win rewards in the record of a lost fight to the share of the enemy that was destroyed.
// `enemyLosses` is the battle manager's GetOtherBattleSoliderDamageInfo.
std::vector<RewardInfo>& CalcStageFailRewards(ResultParam& result, const std::vector<SoliderData>& enemyLosses);
void AddRewardsToUser(const std::vector<RewardInfo>& rewards, int multiple = 1, Credit credit = Credit::Earned);
// The diamonds that skip so many seconds of an upgrade or a revival.
int GetSkipWaitDiamond(int seconds);

} // namespace Global
