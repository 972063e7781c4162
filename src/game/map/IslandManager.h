#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "game/map/Astar.h"

#include <climits>
#include <deque>
#include <span>

class Platform;
class PlatformOption;
class SpriteRenderer;
struct SoliderData;
struct StageGroupCfg;

// The campaign map: the islands of one stage group, and the camp, where the player's army stands. It sends the army
// to move and to fight, and records what a fight has changed.
class IslandManager : public Component {
public:
    // ---- The map (IslandManager.cpp)

    void Bind(Binder& bind) override;
    void Init();

    // Shows the map of that group with its garrisons. The group that is built already is kept as it stands.
    void InitStageGroupId(int id);
    // The grounds of the islands of that group, as far as its map can be read, which its map shows first.
    static std::vector<Sprite> GroundsOf(int id);
    // The looks of the walls and the units that stand on its islands when it is built, with the player's army once
    // the player is loaded.
    static std::vector<Sprite> LooksOf(int id);
    // Of those units, each kind once; those of the player's kinds only once the player is loaded.
    static std::vector<Sprite> LooksOfUnits(std::span<const int> units);
    // Builds only the islands; false when it kept the map that it had.
    bool SetStageGroupId(int id);
    // For any row, also one made on the spot. Call Clear first.
    void CreatePlatforms(const StageGroupCfg& cfg);
    // Of the islands of a map string; with their bridges and shadows too, all that their skins draw.
    static std::vector<Sprite> GroundsOfMap(const std::string& map, bool withBridges = false);
    // The walls and gates around the islands that a map string builds.
    static std::vector<Sprite> WallsOfMap(const std::string& map);
    void Clear();
    // Makes the next InitStageGroupId build its map even when it is that of the last.
    void ForgetStageGroup() { curStageGroupId = INT_MIN; }
    int StageGroupId() const { return curStageGroupId; }
    // False for the arena, and for the map of a group that has just been passed.
    bool IsShowingPlayersGroup() const;

    bool IsShowPlatforms() const { return tranPlatformRoot->IsActiveItself(); }
    void SetIsShowPlatforms(bool isShow) { tranPlatformRoot->SetActive(isShow); }
    void SetSeaBg(float width, float height);
    void SetIsShowPlatformColorShade(bool isShow);

    void UpdatePlatformsLockState();
    void AddNewHeroToPlayerPlatform();
    void UpdatePlayerAttackEnterPlatformDir();
    // Raises the locked neighbours of a won island, a moment from now.
    void UnLockPlatformsAround(Ref<Platform> island);

    // These give nothing where there is no island.
    Ref<Platform> GetPlatformByRowCol(int row, int col) const;
    Ref<Platform> GetPlatformByDir(Ref<Platform> island, Dir side) const;
    Ref<Platform> GetPlatformByPosition(Vec2 point) const;
    std::vector<Ref<Platform>> GetConnectedPlatforms(Ref<Platform> island) const;
    bool IsPlatformBridgeShow(Cell cell, Dir side) const;
    bool IsAllEnemyKilled() const;
    int EnemyIslandTotalCount() const { return platforms.Count() - 1; }

    // Over the player's islands; the end may be the enemy's.
    std::optional<Route> GetAstarPath(int startRow, int startCol, int endRow, int endCol);
    Dir GetPlayerAttackEnterPlatformDir(Ref<Platform> target);

    void onClickPlatform(Ref<Platform> island);
    // Walks the army to another of the player's islands, which becomes the camp.
    void TransferToOtherPlanform(Ref<Platform> target);

    // Where summoned units appear.
    void SetSummonFlagDefualtPos(Vec2 point);
    Vec2 SummonFlagPos() const { return tranSummonFlag->Position(); }
    void SetIsShowSummonSkillHand(bool isShow);
    void SummonSoldiers(Vec2 point);

    // ---- Campaign fights (IslandManagerBattle.cpp)

    // The order to attack.
    void EmBattle(Ref<Platform> target);
    // The cell from which the attack is made, and the target's.
    std::optional<std::pair<Cell, Cell>> GetLastTwoBattleIsland(int startRow, int startCol, int endRow, int endCol);
    void GotoBattle(Ref<Platform> target, bool isInstant);
    void BattleOver();
    void CollectAndSendLog(const std::string& result, int stageId, const OrderedMap<int, int>& startInfo,
                           const std::vector<SoliderData>& losses) const;

    // ---- Walks (IslandManagerWalks.cpp)

    // Adds the waypoints through gates and over bridges. False, with nothing added, when no route joins the islands.
    bool GetBattleUnitMovePath(Vec2 start, Vec2 end, std::vector<Vec2>& path);
    // The two points by which a walker crosses to a neighbouring island, on a lane of its own.
    std::vector<Vec2> FindBridgeMovePath(int startRow, int startCol, int endRow, int endCol, bool isFirstStep,
                                         Vec2 start) const;
    // The wanted point, kept on the ground.
    Vec2 GetBoundPosition(Vec2 current, Vec2 wanted) const;

    Ref<Node> tranPlatformRoot;
    Ref<Node> tranSoldiersRoot;
    Ref<Node> tranBulletRoot;
    Ref<Node> tranEffectRoot;
    // Its second child is the ring.
    Ref<Node> tranSummonFlag;

    // By "row_col", in the order of the map string.
    OrderedMap<std::string, Ref<Platform>> platforms;
    // The camp.
    Ref<Platform> playerPlatform;
    Ref<Astar> astar;
    Ref<PlatformOption> platformOption;

private:
    struct Battle;

    void Update() override;

    Ref<Platform> TakeIsland();
    void FitSeaTo(const StageGroupCfg& cfg);
    void CenterMap();
    void ChooseCamp();
    void LookAtCamp();
    void RefreshObstacles();
    std::optional<Route> RouteFromCamp(const Platform& target);
    void OnCampMoved();
    void ShowShark();

    void OnBattleResult(Battle& battle, bool isWin);
    void TakeFallenNeighbours(Battle& battle);
    void RecordWin(Battle& battle);
    void RecordLoss(Battle& battle);
    void OnWinClosed(bool isPassStageGroup, const std::vector<int>& taskGrants);

    static inline std::deque<Ref<Platform>> platformPool;
    static const class StaticReset reset;

    Prefab platformPrefab;
    Prefab platformOptionPrefab;
    Ref<SpriteRenderer> sprSeaBg;
    Ref<Node> tranSummonHand;

    Route astarPath;
    int curStageGroupId = INT_MIN;
    Vec2 viewRectLeftBottom;
    Vec2 viewRectRightUp;
};
