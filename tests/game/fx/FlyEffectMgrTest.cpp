/*
 * Checks that rewards flying over the screen arrive, pay out once and are not lost when the game
 * is quit. FlyEffectMgr starts bursts and drops, whose icons and labels live under the upper UI
 * root, and calls the given actions as they land or fade. The tests run frames, then compare the
 * user's balance.
 */
#include "game/fx/FlyEffectMgr.h"

#include "engine/ui/Text.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "support/GameTest.h"

#include <set>

namespace {

using FlyEffectMgrTest = GameTest;

constexpr int kLongEnough = 150;

TEST_F(FlyEffectMgrTest, ABurstLandsOnItsCounterReportsOnceAndReusesItsIcons)
{
    FlyEffectMgr::homeTopWoodPos = {900, 700};
    std::string calls;
    for (int burst = 0; burst < 2; ++burst) {
        FlyEffectMgr::Instance()->FlyEffectToTopBar(
            PropType::Wood, {300, 200}, [&] { calls += "first "; }, [&] { calls += "last "; });
        RunFrames(kLongEnough);
    }
    // Two bursts have flown, yet there are only as many cells as one needs: the second reused the
    // first's hidden icons.
    const auto cells = Game::uiMgr->uiRootUpper->GetAllInSubtree<FlyEffectCell>();
    ASSERT_EQ(std::ssize(cells), FlyEffectMgr::showCount);
    for (const auto& cell : cells) {
        EXPECT_FALSE(cell->node->IsActiveItself());
        EXPECT_NEAR(Distance(cell->node->Position(), FlyEffectMgr::homeTopWoodPos), 0, 0.1f);
    }

    // Quitting settles payments still pending, so an action kept by mistake would add to the
    // string here.
    Restart();
    EXPECT_EQ(calls, "first last first last ");
}

TEST_F(FlyEffectMgrTest, ADroppedRewardPaysChipsAtOnceAndCurrencyWhenItHasFaded)
{
    const int64_t diamonds = Game::user->Diamond();
    const int chips = Game::user->GetChipCount(11);
    RewardCfg reward;
    reward.diamond = 7;
    // The text lists id-count pairs: 3 of chip 10 and 2 of chip 11. Their label shows the sum,
    // "+5", beside the diamonds' "+7".
    reward.chips = "10-3;11-2";
    FlyEffectMgr::Instance()->DropPropByRewardCfg(&reward, {});
    EXPECT_EQ(Game::user->GetChipCount(11), chips + 2);

    RunFrames(60);
    std::multiset<std::string> labels;
    for (const auto& label : Game::uiMgr->uiRootUpper->GetAllInSubtree<FlyEffectLable>())
        labels.insert(label->node->GetInSubtree<Text>()->GetText());
    EXPECT_EQ(labels, (std::multiset<std::string>{"+5", "+7"}));
    EXPECT_EQ(Game::user->Diamond(), diamonds);

    RunFrames(30);
    EXPECT_EQ(Game::user->Diamond(), diamonds + 7);
}

// The amounts 1, 2, 4 and 8 add up to 15, and another total tells which payment was lost or
// doubled. The 2 belongs to a drop started by the first burst's last action, so quitting must also
// settle what its own settling starts.
TEST_F(FlyEffectMgrTest, QuittingPaysWhatIsStillInTheAir)
{
    const int64_t diamonds = Game::user->Diamond();
    const auto pay = [](int amount) -> Action { return [=] { Game::user->AddDiamond(amount, false); }; };
    const auto fly = FlyEffectMgr::Instance();
    fly->FlyEffectToTopBar(PropType::Diamond, {}, pay(1), [=] { fly->DropPropUI(PropType::Diamond, 2, {}, pay(2)); });
    fly->FlyToTargetPos(PropType::Diamond, {}, {}, 1, 0, pay(4), Game::uiMgr->uiRootUpper);
    fly->DropProp(PropType::Diamond, 8, {}, pay(8));
    RunFrames(5);

    Restart();
    EXPECT_EQ(Game::user->Diamond(), diamonds + 15);
}

} // namespace
