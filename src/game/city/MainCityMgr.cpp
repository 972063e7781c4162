#include "game/city/MainCityMgr.h"

#include "engine/scene/Binder.h"
#include "game/city/MainCityDataMgr.h"

REGISTER_COMPONENT(MainCityMgr);

void MainCityMgr::InitMainCity()
{
    MainCityDataMgr::Instance().UpdateMaxGoldWoodCount();
}
