/*
 * Checks how the home screen's buttons, income badge and resource bars follow dialogs, time and
 * data. Set-up saves two named points, goes from the city to HomePage and waits until its camp
 * button can be tapped, so the tests start from a settled page.
 */
#include "game/city/MainCityDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/Utils.h"
#include "game/ui/UIManager.h"
#include "support/WholeGameTest.h"

namespace {

class HomePageTest : public WholeGameTest {
protected:
    void SetUp() override
    {
        Play(R"(save mayor
                save captain
                until visible MainCityPage
                tap MainCityPage/fight
                until touchable HomePage/camp
                wait 1)");
    }
};

TEST_F(HomePageTest, TheButtonsReturnWithTheLastDialogAndTheCampsHandDoesNot)
{
    Play(R"(until visible HomePage/campHand within 2
            tap HomePage/camp
            wait 1)");
    Game::uiMgr->ShowDialog(PageType::SetupPage);
    RunSeconds(1);
    // One dialog still lies open after this Popup, so the buttons must stay away until the second
    // one.
    Game::uiMgr->Popup();
    Play("wait 1\n expect hidden HomePage/camp");
    Game::uiMgr->Popup();
    Play(R"(wait 2
            expect touchable HomePage/camp
            expect hidden HomePage/campHand)");
}

TEST_F(HomePageTest, TheIncomeBadgeNoticesAFullStoreByItself)
{
    Game::user->ResRewardInfo().Clear();
    // The store starts filling now. After 118 minutes and 31 seconds it is not yet full; two more
    // minutes take it past two hours, and the badge must notice without a tap.
    Game::user->ResetResRewardTime(1, Utils::GetSystemTimeMS());
    Play(R"(skip 118m
            wait 31
            expect hidden HomePage/incomeBadge
            skip 2m
            until visible HomePage/incomeBadge within 31)");
}

TEST_F(HomePageTest, ATooltipMovesToTheNextCounterAndClosesOnAnyOtherTap)
{
    Play(R"(tap TopBarPage/gold
            wait 0.5
            expect text tipsText contains Gold
            tap TopBarPage/wood
            wait 0.5
            expect text tipsText contains Wood
            tap 667,20
            wait 0.5
            expect hidden TopBarPage/tips)");
}

TEST_F(HomePageTest, ACapOfNothingLeavesItsBarEmpty)
{
    Play("expect value gold/fill > 0");
    MainCityDataMgr::Instance().maxGold = 0;
    // The bar is worked out again on this message, here with a cap of 0 to divide by.
    Game::msgCenter->PostMessage(MsgEventDefine::MsgGoldMaxOrWoodMaxChanged);
    Play("expect value gold/fill 0");
}

} // namespace
