/*
 * Sets up the tables and the message bus once, before the first player; each restart then replaces
 * the User and loads it anew.
 */
#include "support/PlayerTest.h"

#include "game/city/MainCityDataMgr.h"
#include "game/frame/MsgCenter.h"
#include "support/ShippedTables.h"

PlayerTest::PlayerTest()
{
    LoadShippedTables();
    Game::msgCenter = Node::Create("Game")->Add<MsgCenter>();
    Restart();
}

void PlayerTest::Restart()
{
    user = std::make_unique<User>();
    Game::user = user.get();
    user->SetEnableSave(true);
    user->Load("player");
    MainCityDataMgr::Instance().UpdateMaxGoldWoodCount();
}
