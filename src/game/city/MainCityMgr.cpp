#include "game/city/MainCityMgr.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(MainCityMgr);
