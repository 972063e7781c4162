/*
 * Opens boxes with chosen rewards in the whole game and taps through the page at one fixed spot.
 * The waits between taps matter, since a card has to settle before a tap draws the next one. After
 * the last card comes a layout of all of them, and one more tap closes the page.
 */
#include "game/army/OpenBoxPage.h"

#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "support/WholeGameTest.h"

namespace {

class OpenBoxPageTest : public WholeGameTest {
protected:
    OpenBoxPageTest() { Play("until page HomePage"); }

    static void Open(std::vector<RewardInfo> rewards)
    {
        Game::uiMgr->ShowPage(PageType::OpenBoxPage, {OpenBoxPage::Param{1, {}, std::move(rewards)}});
    }
};

TEST_F(OpenBoxPageTest, EachTapOnASettledCardDrawsTheNextThenLaysAllOutThenCloses)
{
    Open({{PropType::Gold, 120},
          {PropType::Chip, 8, 10},
          {PropType::Hero, 1, 110},
          {PropType::Diamond, 5},
          {PropType::DoubleGoldCard, 2}});
    // Five cards lie in a row of three and a row of two, centred on x 667 and 170 apart. The first
    // row therefore starts at 667 - 170 = 497 and the second at 667 - 85 = 582.
    Play(R"(tap 667,80
            wait 1.4
            tap 667,80
            wait 2
            expect text card/amount X120
            tap 667,80
            until text card/chips/text x8
            wait 2
            tap 667,80
            until visible card/new
            wait 2
            tap 667,80
            wait 2
            tap 667,80
            wait 2
            expect count OpenBoxPage/cards/back 0
            expect hidden summary
            tap 667,80
            wait 1
            expect x cards/frame[1] 497
            expect y cards/frame[1] 500
            expect x cards/frame[4] 582
            expect y cards/frame[4] 250
            tap 667,80
            until hidden OpenBoxPage)");

    Open({{PropType::Wood, 3}});
    Play("wait 3\n tap 667,80\n wait 1\n expect count cards/frame 1\n expect x cards/frame 667");
}

TEST_F(OpenBoxPageTest, TheTotalOfAFullStoreRollsUpFromZero)
{
    // The reward exceeds what the player holds by 500, so holding minus reward would start the
    // roll at -500. It has to start at 0 and end at the real holding.
    Open({{PropType::Gold, Game::user->Gold() + 500}});
    Play("until visible card/total\n expect text card/total 0\n wait 1");
    Play("expect text card/total " + ToText(Game::user->Gold()));
}

TEST_F(OpenBoxPageTest, AnEmptyBoxCanBeClosed)
{
    Open({});
    Play("wait 2\n tap 667,80\n tap 667,80\n until hidden OpenBoxPage within 1");
}

} // namespace
