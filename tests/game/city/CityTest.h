#pragma once

#include "engine/scene/Node.h"
#include "game/city/MainCityDataMgr.h"
#include "game/city/MainCityMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "support/WholeGameTest.h"

// A player in the city, with 2000 gold, 2000 wood and 500 diamonds, and a keep of level 1.
class CityTest : public WholeGameTest {
protected:
    void SetUp() override { Play("save citizen\n until touchable MainCityPage/fight"); }

    template <class T>
    static Ref<T> Find()
    {
        return Game::gameMgr->node->GetInSubtree<T>();
    }
};
