/*
 * Decides whether its node shows at the moment UpdateUnLockFunc is called: hidden first, then
 * shown only for the Building type at a sufficient level.
 */
#include "game/ui/UnLockFunc.h"

#include "engine/scene/Binder.h"
#include "game/data/User.h"
#include "game/frame/Game.h"

REGISTER_COMPONENT(UnLockFunc);

void UnLockFunc::Bind(Binder& bind)
{
    BIND_FIELDS(limitLelvel, unLockType, buildingType);
}

void UnLockFunc::UpdateUnLockFunc()
{
    node->SetActive(false);
    if (unLockType == UnLockType::Building && Game::user->GetBuildingData(buildingType).level >= limitLelvel)
        node->SetActive(true);
}
