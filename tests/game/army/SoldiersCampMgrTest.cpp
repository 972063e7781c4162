/*
 * Checks what it costs to bring back the army of the last battle: the soldiers dismissed are
 * credited against those hired, and only the difference is paid. The stage sets the gold to the
 * exact coin, so that one coin decides between enough and too little.
 */
#include "game/army/SoldiersCampMgr.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/rules/GlobalArmy.h"
#include "support/GameTest.h"

namespace {

class SoldiersCampMgrTest : public GameTest {
protected:
    static int Gold(int id) { return Global::GetSoldiersCfg(id)->gold; }

    // The wood is never short.
    static void Stage(std::int64_t gold)
    {
        User& user = *Game::user;
        // Adding the difference sets the balance to exactly the given sum, and the army is then
        // emptied so that the counts start from zero.
        user.AddGlod(gold - user.Gold());
        user.AddWood(100'000);
        user.ResetBattleSoldierInfo({});
        user.AddBattleSoldier(11, 2);
        // A hero in the army is one that the player has.
        user.AddNewSoldiersOrHero(110);
        user.AddBattleSoldier(110, 1);
        user.LastSaveBattleSoldierInfo().Set(12, 2);
    }

    SoldiersCampMgr& camp = SoldiersCampMgr::Instance();
};

TEST_F(SoldiersCampMgrTest, ThoseWhoLeavePayForThoseWhoJoinAndHeroesStay)
{
    const int net = 2 * Gold(12) - 2 * Gold(11);
    // The balance starts at one coin below the net price, which only makes sense when that price
    // is above zero.
    ASSERT_GT(net, 0);
    Stage(net - 1);
    EXPECT_FALSE(camp.IsResEnough(false));
    Game::user->AddGlod(1);
    EXPECT_TRUE(camp.IsResEnough(false));

    camp.ReloadLastBattleCamp();
    // A restart shows that the exchange has been saved. The hero is still there although the saved
    // army does not name him.
    Restart();
    EXPECT_EQ(Game::user->Gold(), 0);
    EXPECT_EQ(Game::user->GetBattleSoliderCount(11), 0);
    EXPECT_EQ(Game::user->GetBattleSoliderCount(12), 2);
    EXPECT_EQ(Game::user->GetBattleSoliderCount(110), 1);
}

} // namespace
