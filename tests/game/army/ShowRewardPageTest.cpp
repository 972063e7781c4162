/*
 * Shows the reward dialog with varying numbers of cards and checks that they lie evenly around the
 * middle.
 */
#include "game/army/BoxCardItem.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "support/WholeGameTest.h"

#include <algorithm>

namespace {

using ShowRewardPageTest = WholeGameTest;

TEST_F(ShowRewardPageTest, AnyNumberOfCardsLiesAroundTheMiddle)
{
    Play("until page HomePage");
    // Seven comes first, so the later, shorter lists meet a page that has already held more cards.
    // Those left over have to be inactive, or the count below would be too high.
    for (const int count : {7, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(count);
        Game::uiMgr->ShowDialog(PageType::ShowRewardPage, {std::vector<RewardInfo>(count, {PropType::Gold, 5})});
        RunSeconds(1);
        std::vector<float> xs;
        std::vector<float> ys;
        for (const auto& card : Game::uiMgr->uiRoot->GetAllInSubtree<BoxCardItem>()) {
            if (card->node->IsActiveItself() && card->node->Path().find("ShowRewardPage") != std::string::npos) {
                // A card is placed within its parent, so both offsets are added to compare cards
                // of different parents.
                const Vec2 place = card->node->LocalPosition() + card->node->Parent()->LocalPosition();
                xs.push_back(place.x);
                ys.push_back(place.y);
            }
        }
        ASSERT_EQ(std::ssize(xs), count);
        // Equal distance on both sides means that the smallest is the negative of the largest; a
        // single card has to lie at 0.
        EXPECT_EQ(std::ranges::min(xs), -std::ranges::max(xs));
        EXPECT_EQ(std::ranges::min(ys), -std::ranges::max(ys));
        Play("tap ShowRewardPage/close\n until hidden ShowRewardPage");
    }
}

} // namespace
