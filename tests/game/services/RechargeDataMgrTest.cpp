/*
 * Checks what the shop's boxes and gifts contain, when the day's goods are renewed and how video
 * rewards are counted. Contents are rolled at random, so Survey repeats a roll and reduces it to
 * the figures that must hold. The tests of daily limits move the clock with WallClock::Skip and
 * use Restart to load the player again, because some limits are renewed by the clock alone and
 * others only by a load.
 */
#include "game/services/RechargeDataMgr.h"

#include "engine/scene/Prefab.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/services/DailyRewardDataMgr.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;

namespace {

constexpr std::int64_t kHour = 3'600'000;
// The tests' clock starts at noon.
constexpr std::int64_t kUntilRenewal = 14 * kHour;

struct Shop : PlayerTest {
    static RechargeDataMgr& Catalogue() { return RechargeDataMgr::Instance(); }

    // Passing 0 leaves nobody locked. Both lists are copied into the braces before the loop
    // starts, so unlocking does not change what is being walked through.
    static void UnlockAllBut(int missing)
    {
        const SoldiersDataMgr& units = SoldiersDataMgr::Instance();
        for (const std::vector<int>& ids : {units.GetAllLockSoldiersId(), units.GetAllLockHeroId()}) {
            for (const int id : ids) {
                if (id != missing)
                    Game::user->AddNewSoldiersOrHero(id);
            }
        }
    }

    // Over many rolls: the chips of a roll, the most kinds that they were spread over, and its new hero.
    template <class Roll>
    static std::tuple<int, int, int> Survey(Roll roll)
    {
        std::set<std::pair<int, int>> chipsAndHero;
        int mostKinds = 0;
        for (int i = 0; i < 50; i++) {
            int chips = 0;
            int kinds = 0;
            int hero = 0;
            for (const RewardInfo& reward : roll()) {
                chips += reward.RewardType == PropType::Chip ? static_cast<int>(reward.RewardCount) : 0;
                kinds += reward.RewardType == PropType::Chip ? 1 : 0;
                // A later reward of another type sets this back to 0, so a hero is reported only
                // when it is the last of the roll.
                hero = reward.RewardType == PropType::Hero ? reward.RewardId : 0;
            }
            chipsAndHero.emplace(chips, hero);
            // The spread differs from roll to roll, so only the widest one is kept, while chips
            // and hero go into a set.
            mostKinds = std::max(mostKinds, kinds);
        }
        // A single pair in the set means that all fifty rolls had the same chip total and the same
        // hero.
        EXPECT_EQ(chipsAndHero.size(), 1u);
        return {chipsAndHero.begin()->first, mostKinds, chipsAndHero.begin()->second};
    }

    static auto SurveyBox(int index)
    {
        return Survey([index] { return Catalogue().GetBoxRewards(Catalogue().GetBoxDatas().at(index)).value(); });
    }

    static auto SurveyGift(const GiftData& gift)
    {
        return Survey([&gift] { return Catalogue().GetGiftRewards(gift); });
    }
};

} // namespace

TEST_F(Shop, ANewHeroTakesThePlaceOfOneChipAndOneKind)
{
    UnlockAllBut(120);
    EXPECT_EQ(SurveyBox(0), std::tuple(20, 4, 0));
    // With hero 120 still locked, the second box gives 4 chips of at most 2 kinds and the hero;
    // once 120 is owned, it gives 5 chips of up to 3 kinds.
    EXPECT_EQ(SurveyBox(1), std::tuple(4, 2, 120));
    EXPECT_EQ(SurveyBox(2), std::tuple(9, 3, 120));

    Game::user->AddNewSoldiersOrHero(120);
    EXPECT_EQ(SurveyBox(1), std::tuple(5, 3, 0));
    EXPECT_EQ(SurveyBox(2), std::tuple(10, 4, 0));
    // The war token's reward is no box, so the answer is an empty optional.
    EXPECT_FALSE(Catalogue().GetBoxRewards(Catalogue().GetWarTokenReward()));
}

TEST_F(Shop, ABoxForAPlayerWithoutHeroesHasNoHeroChips)
{
    const std::vector<RewardInfo> rewards = Catalogue().GetBoxRewards(Catalogue().GetBoxDatas()[1]).value();
    EXPECT_THAT(rewards, ElementsAre(RewardInfo{PropType::Gold, 20000}, RewardInfo{PropType::Wood, 20000},
                                     RewardInfo{PropType::Diamond, 600}, RewardInfo{PropType::DoubleGoldCard, 25},
                                     testing::Field(&RewardInfo::RewardType, PropType::Hero)));
}

TEST_F(Shop, GiftsSpreadTheirChipsOverFewKindsAndTheStarterGiftIsSoldOnce)
{
    UnlockAllBut(0);
    EXPECT_EQ(SurveyGift(Catalogue().GetGiftDatas().at(0)), std::tuple(5, 2, 0));
    EXPECT_EQ(SurveyGift(Catalogue().GetWarTokenReward()), std::tuple(10, 3, 0));

    // Once the starter gift counts as bought, it leaves the list and the daily gift moves up to
    // index 0.
    Game::user->SetBuyNewPlayerGiftCount(1);
    ASSERT_EQ(Catalogue().GetGiftDatas().size(), 1u);
    const GiftData& daily = Catalogue().GetGiftDatas().at(0);
    EXPECT_EQ(SurveyGift(daily), std::tuple(10, 4, 0));
    EXPECT_EQ(Catalogue().GetGiftRewards(daily).at(3).RewardType, PropType::Chip);
}

TEST_F(Shop, TheDaysGoodsHoldUntilTwoAtNight)
{
    Prefab::Load("Frame/Game").Make(); // for the tip of a purchase
    Restart();
    Game::user->AddDiamond(100);
    // Copied before buying, to know afterwards which chip the third offer granted.
    const auto offer = std::any_cast<CommonPram>(Catalogue().GetDailyGoodsDatas().at(2));
    Catalogue().BuyDailyGoods(0);
    Catalogue().BuyDailyGoods(2);
    EXPECT_EQ(Game::user->Diamond(), 20);
    EXPECT_EQ(Game::user->GetChipCount(offer.pram1), 1);

    const auto stillOnSale = [] {
        EXPECT_EQ(Catalogue().GetDailyGoodsDatas().size(), 3u);
        return std::array{Catalogue().IsCanBuyDailyGoods(0), Catalogue().IsCanBuyDailyGoods(1),
                          Catalogue().IsCanBuyDailyGoods(2)};
    };
    // One second before two at night. The restart shows that the sold marks come back from the
    // saved data, and the second offer, never bought, is still on sale.
    WallClock::Skip(kUntilRenewal - 1000);
    Restart();
    EXPECT_THAT(stillOnSale(), ElementsAre(false, true, false));
    EXPECT_EQ(Catalogue().GetRefreshDailyGoodsCountDown(), 1);
    // The last second passes without a restart: the goods are renewed by the clock alone.
    WallClock::Skip(1000);
    EXPECT_THAT(stillOnSale(), ElementsAre(true, true, true));
}

TEST_F(Shop, VideoRewardsAreCountedByKindUntilALoadOnTheNextDay)
{
    const auto taken = [](int type) { return DailyRewardDataMgr::Instance().GetAlreadyGetRewardCount(type); };
    EXPECT_EQ(DailyRewardDataMgr::Instance().GetRefreshCountDown(), kUntilRenewal / 1000);
    for (int i = 0; i < 3; i++)
        DailyRewardDataMgr::Instance().GetReward(PropType::Gold);
    Restart();
    WallClock::Skip(kUntilRenewal);
    // Unlike the goods, these counts outlast the renewal time while the game keeps running; the
    // restart below clears them.
    EXPECT_EQ(taken(PropType::Gold), 3);
    EXPECT_EQ(taken(PropType::Wood), 0);

    Restart();
    EXPECT_EQ(taken(PropType::Gold), 0);
}
