/*
 * Makes the root prefab before it loads the player's two records through Game's pointers, and
 * updates the gold and wood maximum last, after both loads.
 */
#include "support/GameRoot.h"

#include "engine/scene/Prefab.h"
#include "game/city/MainCityDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/pvp/UserPvpData.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"

void StartGameRoot(const std::string& playerId)
{
    AnalyticsMgr::IsInited = true;
    TrackingMgr::Init(playerId);
    Prefab::Load("Frame/Game").Make();
    Game::user->Load(playerId);
    Game::userPvpData->Load(playerId);
    MainCityDataMgr::Instance().UpdateMaxGoldWoodCount();
}
