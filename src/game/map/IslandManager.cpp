#include "game/map/IslandManager.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(IslandManager);

void IslandManager::Bind(Binder& bind)
{
    BIND_REQUIRED(tranEffectRoot);
}
