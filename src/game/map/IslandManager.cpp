#include "game/map/IslandManager.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "game/map/Astar.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"

REGISTER_COMPONENT(IslandManager);

void IslandManager::Bind(Binder& bind)
{
    BIND_REQUIRED(tranSoldiersRoot, tranBulletRoot, tranEffectRoot);
}

void IslandManager::Init()
{
    astar = node->AddComponent<Astar>();
}

void IslandManager::CreatePlatforms(const StageGroupCfg& cfg)
{
    for (const std::string& item : Split(cfg.res, ';')) {
        const std::vector<std::string> fields = Split(item, '-');
        const int index = ParseInt(fields.at(0)).value();
        platforms.push_back(Prefab::Load("Platforms/Platform").Instantiate<Platform>(tranSoldiersRoot->Parent()));
        platforms.back()->Init(index / cfg.width, index % cfg.width, ParseInt(fields.at(2)).value());
    }
}

void IslandManager::Clear()
{
    for (const Ref<Platform>& island : std::exchange(platforms, {})) {
        island->RemoveAllBattleUnits(true);
        island->node->Destroy();
    }
}

Ref<Platform> IslandManager::GetPlatformByRowCol(int row, int col) const
{
    for (const Ref<Platform>& island : platforms) {
        if (island->Row() == row && island->Col() == col)
            return island;
    }
    return {};
}

std::vector<Ref<Platform>> IslandManager::GetConnectedPlatforms(Ref<Platform> island) const
{
    std::vector<Ref<Platform>> neighbours = platforms;
    std::erase_if(neighbours, [&](const Ref<Platform>& other) {
        return std::abs(other->Row() - island->Row()) + std::abs(other->Col() - island->Col()) != 1;
    });
    return neighbours;
}
