#pragma once

#include "engine/core/Math.h"
#include "game/rules/Dir.h"
#include "game/rules/SoldiersPointInfo.h"

#include <array>
#include <vector>

// The points on which units stand, in an island's own frame, and the ranks that armies form on them.
namespace Global {

inline constexpr int soldiersMaxRow = 15;
inline constexpr int soldiersMaxCol = 15;
inline constexpr int islandCenterRow = 7;
inline constexpr int islandCenterCol = 7;

using PointGrid = std::array<std::array<SoldiersPointInfo, soldiersMaxCol>, soldiersMaxRow>;
extern PointGrid soldiersPointInfoArr;
// Nearest to the centre first.
inline std::vector<SoldiersPointInfo> soldiersValidPointInfoList;
inline std::vector<Vec2> centerRankPoints;
// Nearest to that side first.
inline std::vector<Vec2> upRankedPositions;
inline std::vector<Vec2> downRankedPositions;
inline std::vector<Vec2> leftRankedPositions;
inline std::vector<Vec2> rightRankedPositions;

SoldiersPointInfo P(float x, float y);
// The index wraps around.
Vec2 GetPointInPlatfromByIndex(int index);
Vec2 GetRandomPointInPlatform();
Vec2 GetCenterPointInPlatform();
// An army's formation: the points of its ranged heroes, then of its melee heroes, then of the rest.
std::vector<Vec2> GetRankedPositions(Dir attackDir, int allCount, int nearHeroCount, int remoteHeroCount);
// The ranks in which a boss island shows its defenders.
std::vector<Vec2> GetBossPositions(Dir attackDir, int allCount, int nearHeroCount, int remoteHeroCount);

namespace detail {
// Lays out the grid afresh and fills the lists above from it. Init calls it.
void RankStandPoints();
} // namespace detail

} // namespace Global
