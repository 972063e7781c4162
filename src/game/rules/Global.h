#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/config/Rows.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/Dir.h"
#include "game/rules/PropType.h"
#include "game/rules/SoldiersPointInfo.h"
#include "game/ui/CommonPram.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

class Image;
class Node;
class Sprite;
class Text;
class Tween;
struct PropIcons;
struct ResultParam;

NAMED_ENUM(GAMESTATUS, FREE, FIGHTING, WIN, FAIL, TRANSFER_CAMP);

// The values, switches and rules that the whole game shares. Each section below has a source file of its own.
class Global {
public:
    static constexpr int SoldiersMaxLevel = 30;
    static constexpr int BuildingMaxLevel = 10;
    static constexpr int fightingHeroMaxCount = 5;
    // Chips given in place of a hero that the player has already.
    static constexpr int heroChangeToChipCount = 15;
    // Above this stage group a weak army is warned of; above this main-building level formations can be saved.
    static constexpr int soldiersCampLevelLimit = 2;
    static constexpr const char* no_breaking_space = "\u00a0";
    static constexpr const char* strSoldiersPath = "Textures/Animasions/BattleUnit/";

    static inline GAMESTATUS GameStatus = GAMESTATUS::FREE;
    static bool IsArmyOnTheMove()
    {
        return GameStatus == GAMESTATUS::FIGHTING || GameStatus == GAMESTATUS::TRANSFER_CAMP;
    }
    // Units are put on their points at once instead of walking there.
    static inline bool isInstantEmbattle = false;
    static inline bool isMyHandSkillAutoRelease = false;
    static inline bool isOtherHandSkillAutoRelease = false;
    // Keeps a touch on a city building's controls from the map camera.
    static inline bool isTouchBuildingUi = false;
    static inline float beforeFightDelayTime = 0;
    static inline float showCelebrateTime = 3;
    // Battle steps, and island updates, per frame.
    static inline int battleSpeedRatial = 1;
    static inline int stageSpeedRatial = 1;
    // The pace of walking outside the fight.
    static inline float moveSpeedRatial = 1;
    // The player's stage group when the last campaign fight ended.
    static inline int curPassStageGroup = 0;
    // The din of melee plays while more warriors than the limit are engaged.
    static inline int warriorInBattleCount = 0;
    static inline int warriorMeleeSoundLimitCount = 4;
    static inline Ref<Node> tranClickInvalidZone;

    // Once, after the configuration is loaded.
    static void Init();

    // ---- Stand points, in an island's own frame (GlobalStandPoints.cpp)

    static constexpr int soldiersMaxRow = 15;
    static constexpr int soldiersMaxCol = 15;
    static constexpr int islandCenterRow = 7;
    static constexpr int islandCenterCol = 7;

    using PointGrid = std::array<std::array<SoldiersPointInfo, soldiersMaxCol>, soldiersMaxRow>;
    static PointGrid soldiersPointInfoArr;
    // Nearest to the centre first.
    static inline std::vector<SoldiersPointInfo> soldiersValidPointInfoList;
    static inline std::vector<Vec2> centerRankPoints;
    // Nearest to that side first.
    static inline std::vector<Vec2> upRankedPositions;
    static inline std::vector<Vec2> downRankedPositions;
    static inline std::vector<Vec2> leftRankedPositions;
    static inline std::vector<Vec2> rightRankedPositions;

    static SoldiersPointInfo P(float x, float y);
    // The index wraps around.
    static Vec2 GetPointInPlatfromByIndex(int index);
    static Vec2 GetRandomPointInPlatform();
    static Vec2 GetCenterPointInPlatform();
    // An army's formation: the points of its ranged heroes, then of its melee heroes, then of the rest.
    static std::vector<Vec2> GetRankedPositions(Dir attackDir, int allCount, int nearHeroCount, int remoteHeroCount);
    // The ranks in which a boss island shows its defenders.
    static std::vector<Vec2> GetBossPositions(Dir attackDir, int allCount, int nearHeroCount, int remoteHeroCount);

    // ---- Geometry, tweens and lists (Global.cpp)

    // The direction of from - to in degrees, plus the offset; a negative result is raised by 360.
    static float VectorAngle(Vec2 from, Vec2 to, float offset);
    // About the screen's axis.
    static Vec2 RotateRound(Vec2 point, Vec2 center, float angle);
    // Strictly inside the rectangle that is centred on the frame and turned with it.
    static bool CheckPositionInRotationRect(Vec2 point, float width, float height, const Node& frame, bool useLocal);
    static bool IsNear(int row1, int col1, int row2, int col2);

    // Stops a running tween without completing it, and forgets it.
    static void KillTween(Tween& tween);

    // Distinct numbers from minNum up to, but without, maxNum; all of them, ascending, when they are too few.
    static std::vector<int> GetRandomArr(int returnNum, int maxNum, int minNum);

    // Shuffles in place.
    template <class T>
    static std::vector<T>& RandomSortList(std::vector<T>& list)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 1; i < count; i++)
            std::iter_swap(list.begin() + i - 1, list.begin() + Random::Between(i - 1, count));
        return list;
    }

    // The entries from `min` up to, but without, `limit`.
    template <class T>
    static std::vector<T> Take(const std::vector<T>& source, int limit, int min = 0)
    {
        const int end = std::clamp(limit, 0, static_cast<int>(source.size()));
        return std::vector<T>(source.begin() + std::clamp(min, 0, end), source.begin() + end);
    }

    // ---- Rewards (GlobalRewards.cpp)

    static std::vector<RewardInfo> GetStageRewardInfosByStage(int stageId);
    static std::vector<RewardInfo> GetStageRewardInfo(bool isWin, int dieEnemyCount);
    // Cuts the win rewards in the record of a lost fight to the share of the enemy that was destroyed.
    // `enemyLosses` is the battle manager's GetOtherBattleSoliderDamageInfo.
    static std::vector<RewardInfo>& CalcStageFailRewards(ResultParam& result,
                                                         const std::vector<SoliderData>& enemyLosses);
    static void AddRewardsToUser(const std::vector<RewardInfo>& rewards, int multiple = 1);
    // The diamonds that skip so many seconds of an upgrade or a revival.
    static int GetSkipWaitDiamond(int seconds);

    // ---- Units and the army (GlobalArmy.cpp)

    static constexpr int kPlayerLevel = -1;

    static BattleUnitType GetBattleUnitTypeById(int id) { return BattleUnitTypeOf(id); }
    static bool IsMySoldiers(int id) { return id < 1000; }
    // Null without a row. The level counts only for the player's kinds: any other id carries its own.
    static const SoldiersCfg* GetSoldiersCfg(int id, int level = kPlayerLevel);
    static int GetSoldiersLevel(int id);
    // {the id of the same kind at that level, the level}
    static CommonPram ParseSoldierId(int id, int level);
    // The handbook knows an enemy by its kind and its look, 1 to 3.
    static int ParseSoldierIdToKey(int id);
    static const SoldiersInfoCfg* GetSoldiersInfoCfg(int id);
    static std::string GetEnemyDesc(int id);
    static bool IsShowHp(BattleUnitType type);

    static int GetPopulationLimit();
    // What a full army of average unlocked soldiers costs.
    static void CalcArmyToMaxPowerRes(int& gold, int& wood);
    // Adds what it costs to turn the camp's army into the saved one.
    static void CalcArmyToLastSaveRes(int& gold, int& wood);
    static bool IsShowAirDropBtn();
    static bool IsCanUpgradeSoldiersOrHero(int id);
    static bool IsSoldiersOrHeroMaxLevel(int id);

    // ---- Screens (GlobalScreens.cpp)

    static Sprite GetPropIcon(int propId, PropIconType iconType = PropIconType::Normal);

    // These three show a unit at its native size, and do nothing without an image. The first takes the large picture
    // of an art name, the others the icon.
    static void SetSoldiersIcon(Ref<Image> image, const std::string& res);
    static void SetSoldiersIcon(Ref<Image> image, int id);
    static void SetSoldiersIconByRes(Ref<Image> image, const std::string& res);

    static void SetUserPhoto(Ref<Image> image, const std::string& avatar);
    // With native priority the chosen avatar goes before the account's photo.
    static void SetPlayerAvatar(Ref<Image> image, bool isNativePriority = true);
    static std::string GetPlayerName();

    // Asks with a cancel and a confirm button. The cancel callback also hears, with false, of any other closing.
    static void ShowNormalPrompt(const std::string& text, Callback<bool> onConfirm, Callback<bool> onCancel = nullptr);
    static float CalculateLengOfText(const std::string& text, const Text& label);
    // On the node's own image, and on those of the whole subtree.
    static void ChangeImageMaterial(Ref<Node> node, Material material);
    static void ChangeImagesMaterial(Ref<Node> node, Material material);

private:
    static void RankStandPoints();

    static inline std::shared_ptr<const PropIcons> propIcons;
    static inline bool isInited = false;
    static const class StaticReset reset;
};
