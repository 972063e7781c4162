#pragma once

#include "engine/core/Strings.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Door.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Three empty islands in a row, for staging fights in a running game: the player's, the enemy's, and the enemy's
// neighbour. Unit ids here carry their level, so that they do not depend on the player's record.
class Arena {
public:
    static constexpr int kSoldiers[] = {1001, 1101, 1201, 1301, 1401, 1501, 1701, 1901, 2001};
    static constexpr int kHeroes[] = {11001, 12001, 13001, 14001, 15001, 16001,
                                      17001, 18001, 19001, 20001, 21001, 22001};
    static constexpr int kMonsters[] = {101001, 102001, 103001, 104001, 105001, 106001, 107001, 108001, 109001, 110001};
    static constexpr int kLeaders[] = {401001, 402001, 403001, 404001, 501001, 502001, 503001, 504001, 505001, 506001};
    static constexpr int kTower = 601001;
    static constexpr int kTomb = 602001;
    static constexpr int kBarracks = 603001;
    static constexpr int kHorn = 604001;
    static constexpr int kBox = 300001;
    static constexpr int kMilitia = 8001;

    // The row runs the way that the player marches. The enemy's island takes the garrison of `enemyStage` when it is
    // filled, and the neighbour's is the empty stage 1.
    explicit Arena(Dir march = Dir::Right, int enemyStage = 1)
    {
        const bool isAcross = march == Dir::Left || march == Dir::Right;
        const int homeIndex = HomeIndex(march);
        StageGroupCfg group;
        group.res = MapOf(march, enemyStage);
        group.width = isAcross ? 3 : 1;
        group.height = isAcross ? 1 : 3;
        Game::battleMgr->Clear();
        Global::GameStatus = GAMESTATUS::FREE;
        Game::islandMgr->Clear();
        Game::islandMgr->CreatePlatforms(group);
        Game::islandMgr->SetIsShowPlatforms(true);
        home = Game::islandMgr->GetPlatformByRowCol(isAcross ? 0 : homeIndex, isAcross ? homeIndex : 0);
        enemy = Game::islandMgr->GetPlatformByDir(home, march);
        neighbour = Game::islandMgr->GetPlatformByDir(enemy, march);
    }

    // The islands, as a group's map in the tables.
    static std::string MapOf(Dir march, int enemyStage)
    {
        const bool isAcross = march == Dir::Left || march == Dir::Right;
        const char* islands = isAcross ? "0-1-{0}-0001-1|1|1|1;1-1-{2}-0011-1|1|1|1;2-1-{1}-0010-1|1|1|1"
                                       : "0-1-{0}-0100-1|1|1|1;1-1-{2}-1100-1|1|1|1;2-1-{1}-1000-1|1|1|1";
        // Stage 0 is the player's.
        return HomeIndex(march) == 0 ? Format(islands, 0, 1, enemyStage) : Format(islands, 1, 0, enemyStage);
    }

    // All that the islands show, and the units of those kinds, to be sent ahead of building them, as the game sends a
    // map's grounds, walls and units.
    static std::vector<Sprite> LooksOf(std::span<const int> kinds, Dir march = Dir::Right)
    {
        std::vector<Sprite> looks = IslandManager::GroundsOfMap(MapOf(march, 1), true);
        std::ranges::copy(IslandManager::WallsOfMap(MapOf(march, 1)), std::back_inserter(looks));
        std::ranges::copy(Sprite::LoadAll(ResMgr::platformRootUrl + std::string("common")), std::back_inserter(looks));
        std::ranges::copy(IslandManager::LooksOfUnits(kinds), std::back_inserter(looks));
        return looks;
    }

    // Gives the last of them.
    static UnitPtr Muster(Ref<Platform> island, int id, int count = 1)
    {
        UnitPtr unit;
        for (int i = 0; i < count; i++) {
            const bool isBuilding = BattleUnitTypeOf(id) == BattleUnitType::Building;
            unit = isBuilding ? island->AddBuildingUnit(id, Random::Between(0, 40)) : island->AddBattleUnit(id);
        }
        return unit;
    }

    // So many units, of each of the kinds in turn.
    static void MusterMixed(Ref<Platform> island, std::span<const int> kinds, int count)
    {
        for (int i = 0; i < count; i++)
            Muster(island, kinds[i % kinds.size()]);
    }

    // Where the two armies meet.
    Vec2 Front() const { return (home->node->Position() + enemy->node->Position()) / 2; }

    // Heroes cast by themselves.
    void Start(float gateHp = 0, bool linesUp = false)
    {
        enemy->GetDoor(enemy->GetPlatformDir(home))->Init(gateHp, enemy);
        result.reset();
        const auto onResult = [this](bool isWin) {
            result = isWin;
            Global::GameStatus = GAMESTATUS::FREE;
        };
        Game::battleMgr->StartFightBetween(home, enemy, onResult, BattleType::Stage, !linesUp);
        Global::isMyHandSkillAutoRelease = true;
    }

    Ref<Platform> home;
    Ref<Platform> enemy;
    Ref<Platform> neighbour;
    // Set after the celebration.
    std::optional<bool> result;

private:
    static int HomeIndex(Dir march) { return march == Dir::Right || march == Dir::Down ? 0 : 2; }
};
