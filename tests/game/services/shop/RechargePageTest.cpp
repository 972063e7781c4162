/*
 * Plays the shop page in the whole game, from the tap on a price to the purchase sheet and the
 * goods that arrive. The scripts given to Play do the tapping and waiting, while the C++ code
 * between them changes the page behind an open sheet or compares the user's amounts before and
 * after. The sheet opens some time after the tap, so the scripts wait before they answer it.
 */
#include "game/services/shop/RechargePage.h"

#include "game/city/MainCityDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "support/WholeGameTest.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RechargePageTest : public WholeGameTest {
protected:
    void SetUp() override { Play("save contender\n until scene fightGame\n wait 3\n open RechargePage"); }
};

TEST_F(RechargePageTest, APaidPackIsGrantedByItsProductWhateverItsItemHasBecome)
{
    Play("tap packsTab\n tap diamond_icon1/buy");
    const auto list = Game::uiMgr->uiRoot->Find("RechargePage/body/lists/packs")->Get<RecyclingScrollView>();
    // Scrolling to the end while the purchase is under way gives the tapped item to another pack.
    // The diamonds must still be those of the pack that was paid for.
    list->TweenNormalizedPos(1, 0.1f);
    Play("wait 0.5\n expect hidden diamond_icon1\n tap PurchaseSheet/buy\n wait 3\n expect diamond 100");
}

TEST_F(RechargePageTest, PaidGoodsAreGrantedThoughTheShopHasClosed)
{
    struct Case {
        std::string taps;
        int diamonds;
    };
    for (const Case& each : {Case{"tap packsTab\n tap diamond_icon1/buy", 80},
                             {"tap giftsTab\n tap starter/buy", 200},
                             {"tap boxesTab\n tap box1/buy", 250}}) {
        // Read anew for each case, since the diamonds of the earlier purchases stay with the user.
        const std::int64_t before = Game::user->Diamond();
        Game::uiMgr->HideAllPage();
        Play("open RechargePage\n" + each.taps);
        // The page is closed between the tap and the confirmation, so the grant cannot depend on
        // it still being shown.
        Game::uiMgr->HidePage(PageType::RechargePage);
        Play("wait 0.5\n tap PurchaseSheet/buy\n wait 3");
        EXPECT_EQ(Game::user->Diamond(), before + each.diamonds) << each.taps;
    }
}

TEST_F(RechargePageTest, WhatIsBoughtArrivesWholePastTheCapsWhichStillBoundWhatIsEarned)
{
    const int64_t cap = MainCityDataMgr::Instance().GetGoldCapacity();
    ASSERT_EQ(cap, 11400) << "the keep at level 5";
    // Adding a whole capacity fills the store whatever it held before, since earned gold stops at
    // the cap. From here on, any increase has passed the cap.
    Game::user->AddGlod(cap);
    Game::user->AddWood(cap);
    struct Case {
        std::string taps;
        int64_t gold;
        int64_t wood;
    };
    for (const Case& each : {Case{"tap packsTab\n tap glod_icon1/exchange", 200, 0},
                             {"tap packsTab\n tap wood_icon1/exchange", 0, 200},
                             {"tap giftsTab\n tap starter/buy\n wait 0.5\n tap PurchaseSheet/buy", 10'000, 10'000},
                             {"tap boxesTab\n tap box3/buy\n wait 0.5\n tap PurchaseSheet/buy", 50'000, 50'000}}) {
        const int64_t gold = Game::user->Gold();
        const int64_t wood = Game::user->Wood();
        Game::uiMgr->HideAllPage();
        Play("open RechargePage\n" + each.taps + "\n wait 3");
        EXPECT_EQ(Game::user->Gold(), gold + each.gold) << each.taps;
        EXPECT_EQ(Game::user->Wood(), wood + each.wood) << each.taps;
    }

    // From 11400 the four cases bring the gold to 71600: 200 from the exchange, 10000 from the
    // gift and 50000 from the box.
    const int64_t bought = Game::user->Gold();
    Game::user->AddGlod(100);
    EXPECT_EQ(Game::user->Gold(), bought) << "income neither adds past the cap nor takes the bought gold away";
    // Brings the gold down to 100. Adding 11400 would then make 11500, but the cap holds it at
    // 11400.
    Game::user->AddGlod(100 - bought);
    Game::user->AddGlod(cap);
    EXPECT_EQ(Game::user->Gold(), cap);
}

TEST_F(RechargePageTest, EveryTapOnAPriceIsTrackedButOnlyACompletedPurchaseAsPaid)
{
    Play(R"(tap giftsTab
            tap starter/buy
            tap PurchaseSheet/cancel
            tap daily/buy
            tap PurchaseSheet/buy
            wait 1
            restart)");
    std::vector<std::string> payments;
    std::ifstream journal(folder / "tracking.jsonl");
    for (std::string line; std::getline(journal, line);) {
        // Keeps only the lines about products, in the order they were written. The cancelled gift
        // therefore shows as a click followed directly by the next click.
        if (line.find("productId") != std::string::npos)
            payments.push_back(line);
    }
    const auto event = [](const char* name, const char* product) { return AllOf(HasSubstr(name), HasSubstr(product)); };
    EXPECT_THAT(payments, ElementsAre(event("pay_click", "gift_starter"), event("pay_click", "gift_daily"),
                                      event("pay_success", "gift_daily")));
}

TEST_F(RechargePageTest, TheGoodsOfTheDayAreRenewedUnderThePlayersEyes)
{
    // The clock starts at noon and the goods are renewed at two at night, 840 minutes later.
    // Skipping 839 leaves less than a minute to wait with the page open, after which the countdown
    // starts again from a full day.
    Play("tap take\n tap RechargePage/close\n wait 1\n skip 839m\n open RechargePage");
    Play(R"(expect count sold 1
            until count sold 0 within 60
            expect text renewal contains 23:59
            expect visible dailyTab/badge)");
}

TEST_F(RechargePageTest, OneBoxIsUnfoldedAtATimeAndTheLastIsBroughtIntoView)
{
    const auto widths = [] {
        std::vector<bool> areWide;
        // An unfolded box is wider than 400, a folded one is not.
        for (const Ref<Node>& box :
             Game::uiMgr->uiRoot->Find("RechargePage/body/lists/boxes")->Child(0)->Child(0)->Children())
            areWide.push_back(box->Size().x > 400);
        return areWide;
    };
    Play("tap boxesTab\n tap box1/picture\n tap box2/picture\n wait 1");
    // Opening the second box has folded the first. Below, a second tap on the same box folds it,
    // and so does a change of tab.
    EXPECT_EQ(widths(), (std::vector{false, true, false}));
    Play(R"(expect text box2/reward[1]/count 20K
            expect text box2/reward[4]/kind "Hero Chips"
            expect text box2/reward[5]/count x25
            tap box2/picture
            wait 1)");
    EXPECT_EQ(widths(), (std::vector{false, false, false}));
    Play("tap box3/picture\n wait 1\n expect value boxes > 0.99\n tap giftsTab\n wait 1");
    EXPECT_EQ(widths(), (std::vector{false, false, false}));
}

} // namespace
