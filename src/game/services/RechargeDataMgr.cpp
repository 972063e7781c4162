/*
 * Holds the shop's fixed lists, built by the constructor, and turns a gift or a box into the
 * rewards it pays. GetGiftRewards and GetBoxRewards start from the fixed amounts and add chips
 * drawn at random, so two calls for the same item can differ. The daily goods live in the user's
 * record instead: GetDailyGoodsDatas renews them when the day is over and lists the free pack at
 * index 0 with the chip offers after it. IsCanBuyDailyGoods and BuyDailyGoods take that same
 * index.
 */
#include "game/services/RechargeDataMgr.h"

#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/rules/GlobalLists.h"
#include "game/rules/Tools.h"
#include "game/services/DailyRenewal.h"
#include "game/ui/CommonPram.h"
#include "game/ui/UIManager.h"

namespace {

using Rewards = std::vector<RewardInfo>;

// With the free pack in front, the daily indexes run from 0 to 2.
constexpr int kDailyChipOffers = 2;
constexpr int kBoxSoldierKinds = 4;

// Packs sold for diamonds have no product id and keep one rate, 20 gold or wood for a diamond: 200
// for 10, 2000 for 100.
std::vector<RechargeData> CurrencyPacks()
{
    constexpr SpendType kForDiamonds = SpendType::Diamond;
    constexpr SpendType kInStore = SpendType::Recharge;
    return {
        {"", kForDiamonds, PropType::Gold, "RechargeItemTitle_Glod_0", 200, 10, "glod_icon1"},
        {"", kForDiamonds, PropType::Wood, "RechargeItemTitle_Wood_0", 200, 10, "wood_icon1"},
        {"diamond_1", kInStore, PropType::Diamond, "RechargeItemTitle_Diamoind_0", 80, 1, "diamond_icon1"},
        {"", kForDiamonds, PropType::Gold, "RechargeItemTitle_Glod_1", 400, 20, "glod_icon2"},
        {"", kForDiamonds, PropType::Gold, "RechargeItemTitle_Glod_2", 1000, 50, "glod_icon3"},
        {"", kForDiamonds, PropType::Gold, "RechargeItemTitle_Glod_3", 2000, 100, "glod_icon4"},
        {"", kForDiamonds, PropType::Wood, "RechargeItemTitle_Wood_1", 400, 20, "wood_icon2"},
        {"", kForDiamonds, PropType::Wood, "RechargeItemTitle_Wood_2", 1000, 50, "wood_icon3"},
        {"", kForDiamonds, PropType::Wood, "RechargeItemTitle_Wood_3", 2000, 100, "wood_icon4"},
        {"diamond_2", kInStore, PropType::Diamond, "RechargeItemTitle_Diamoind_1", 500, 4, "diamond_icon2"},
        {"diamond_3", kInStore, PropType::Diamond, "RechargeItemTitle_Diamoind_2", 1200, 10, "diamond_icon3"},
        {"diamond_4", kInStore, PropType::Diamond, "RechargeItemTitle_Diamoind_3", 2500, 20, "diamond_icon4"},
        {"diamond_5", kInStore, PropType::Diamond, "RechargeItemTitle_Diamoind_4", 6500, 50, "diamond_icon5"},
        {"diamond_6", kInStore, PropType::Diamond, "RechargeItemTitle_Diamoind_5", 14000, 100, "diamond_icon6"},
    };
}

// The user's record stores the free pack as an index into this list, so a new order changes what a
// saved index means, and a shorter list can make at() throw. Gold and wood fill four of the nine
// places each, diamonds one.
std::vector<RechargeData> FreeGoods()
{
    const auto gold = [](const char* icon) {
        return RechargeData{"", SpendType::Free, PropType::Gold, "RechargeItemTitle_Glod_0", 2000, 0, icon};
    };
    const auto wood = [](const char* icon) {
        return RechargeData{"", SpendType::Free, PropType::Wood, "RechargeItemTitle_Wood_0", 2000, 0, icon};
    };
    const RechargeData diamonds{"", SpendType::Free, PropType::Diamond, "RechargeItemTitle_Diamoind_0", 80,
                                0,  "diamond_icon1"};
    return {gold("glod_icon1"), wood("wood_icon1"), diamonds,           gold("glod_icon2"), gold("glod_icon3"),
            gold("glod_icon4"), wood("wood_icon2"), wood("wood_icon3"), wood("wood_icon4")};
}

// Every bundle holds as much wood as gold.
struct Contents {
    int diamonds = 0;
    int goldAndWood = 0;
    int chips = 0;
    int heroChips = 0;
    int cards = 0;
};

GiftData Bundle(GiftType type, const char* productId, int price, const char* title, Contents contents,
                const char* description = "")
{
    // spendType is not named, so it keeps its default, Recharge. The names have to follow the
    // order in which GiftData declares its fields.
    return {.strTitle = title,
            .price = price,
            .giftType = type,
            .rewardDiamond = contents.diamonds,
            .rewardGlod = contents.goldAndWood,
            .rewardWood = contents.goldAndWood,
            .rewardChipCount = contents.chips,
            .rewardHeroChipCount = contents.heroChips,
            .rewardDoubleGoldCardCount = contents.cards,
            .productId = productId,
            .strDesc = description};
}

// The new player's gift has to stay first, because GetGiftDatas removes the first entry once that
// gift can no longer be bought.
std::vector<GiftData> Gifts()
{
    return {
        Bundle(GiftType::newPlayer, "1111", 1, "新手礼包",
               {.diamonds = 200, .goldAndWood = 10000, .chips = 5, .cards = 5}),
        Bundle(GiftType::Daily, "2222", 5, "炮灰礼包", {.diamonds = 500, .goldAndWood = 20000, .chips = 10}),
    };
}

// Box2 and Box3 leave chips at 0 and get theirs from AddHeroRewards. The draws there, 5 and 10,
// are written out in GetBoxRewards and not read from heroChips, so a change has to be made in both
// places.
std::vector<GiftData> Boxes()
{
    return {
        Bundle(GiftType::Box1, "box1", 5, "RechargeBoxItemTitle_0",
               {.diamonds = 250, .goldAndWood = 5000, .chips = 20, .cards = 5}, "RechargeBoxItemDesc_0"),
        Bundle(GiftType::Box2, "box2", 10, "RechargeBoxItemTitle_1",
               {.diamonds = 600, .goldAndWood = 20000, .heroChips = 5, .cards = 25}, "RechargeBoxItemDesc_1"),
        Bundle(GiftType::Box3, "box3", 25, "RechargeBoxItemTitle_2",
               {.diamonds = 1800, .goldAndWood = 50000, .heroChips = 10, .cards = 100}, "RechargeBoxItemDesc_2"),
    };
}

GiftData PassBundle()
{
    return Bundle(GiftType::None, "season_pass", 5, "战斗通行证奖励",
                  {.diamonds = 500, .goldAndWood = 500, .chips = 10, .cards = 10});
}

Rewards FixedRewards(const GiftData& gift)
{
    Rewards rewards{
        {PropType::Gold, gift.rewardGlod}, {PropType::Wood, gift.rewardWood}, {PropType::Diamond, gift.rewardDiamond}};
    // The daily gift has no cards, so it gets no entry with a count of 0.
    if (gift.giftType != GiftType::Daily)
        rewards.push_back({PropType::DoubleGoldCard, gift.rewardDoubleGoldCardCount});
    return rewards;
}

// Spreads `draws` chips over at most `kinds` of the units.
void AddChips(Rewards& rewards, std::vector<int> units, int kinds, int draws)
{
    // The kinds are chosen first, and each draw then picks among them with repeats. Five draws
    // over two kinds may give 3 and 2, or 5 and 0, so fewer kinds than the limit can come out.
    // With no units, nothing is added.
    if (std::ssize(units) > kinds)
        units = Global::Take(Tools::RandomSortList(units), kinds);
    for (const auto& [id, count] : RechargeDataMgr::FomatChipInfoNum(RechargeDataMgr::GetIdRandomCount(units, draws)))
        rewards.push_back({PropType::Chip, count, id});
}

// While the pool has a hero that the player lacks, it takes the place of one kind and one draw.
void AddHeroRewards(Rewards& rewards, const std::vector<int>& pool, int kinds, int draws)
{
    // For Box3, with 4 kinds and 10 draws, a missing hero leaves 3 kinds and 9 draws for chips and
    // adds the hero itself. With none missing, all 10 draws go to chips.
    const std::vector<int> missing = RechargeDataMgr::CheckHeroLock(pool);
    const int newHeroCount = missing.empty() ? 0 : 1;
    AddChips(rewards, Game::user->GetUnLockHero(), kinds - newHeroCount, draws - newHeroCount);
    if (!missing.empty())
        rewards.push_back({PropType::Hero, 1, Random::Pick(missing)});
}

} // namespace

RechargeDataMgr::RechargeDataMgr()
    : rechargeDataList(CurrencyPacks()), freeDataList(FreeGoods()), giftData(Gifts()), boxDatas(Boxes()),
      warTokenReward(PassBundle())
{
}

const std::vector<GiftData>& RechargeDataMgr::GetGiftDatas()
{
    // Erases from the kept list, not from a copy, so the gift stays away while this object lives.
    // The size test keeps later calls from erasing the daily gift, by then the first entry.
    if (!Game::user->IsCanBuyNewPlayerGift() && giftData.size() > 1)
        giftData.erase(giftData.begin());
    return giftData;
}

std::optional<Rewards> RechargeDataMgr::GetBoxRewards(const GiftData& box) const
{
    // The range test needs Box1, Box2 and Box3 to stay next to each other in GiftType.
    if (box.giftType < GiftType::Box1 || box.giftType > GiftType::Box3)
        return std::nullopt;
    Rewards rewards = FixedRewards(box);
    const std::vector<int> soldiers = Game::user->GetUnLockSoldiers();
    const int soldierKinds = box.giftType == GiftType::Box2 ? static_cast<int>(soldiers.size()) : kBoxSoldierKinds;
    AddChips(rewards, soldiers, soldierKinds, box.rewardChipCount);
    if (box.giftType == GiftType::Box2)
        AddHeroRewards(rewards, box2HeroIds, 3, 5);
    else if (box.giftType == GiftType::Box3)
        AddHeroRewards(rewards, box3HeroIds, 4, 10);
    return rewards;
}

Rewards RechargeDataMgr::GetGiftRewards(const GiftData& gift) const
{
    // The last case serves the season pass bundle, whose type is None: its 10 draws go over at
    // most 3 soldiers.
    const int soldierKinds = gift.giftType == GiftType::newPlayer ? 2 : gift.giftType == GiftType::Daily ? 4 : 3;
    Rewards rewards = FixedRewards(gift);
    AddChips(rewards, Game::user->GetUnLockSoldiers(), soldierKinds, gift.rewardChipCount);
    return rewards;
}

std::vector<int> RechargeDataMgr::GetIdRandomCount(const std::vector<int>& ids, int count)
{
    std::vector<int> drawn;
    // An empty list gives an empty result, as there is nothing to pick from.
    for (int i = 0; i < count && !ids.empty(); i++)
        drawn.push_back(Random::Pick(ids));
    return drawn;
}

OrderedMap<int, int> RechargeDataMgr::FomatChipInfoNum(const std::vector<int>& ids)
{
    OrderedMap<int, int> counts;
    // Ids 7, 3, 7 become a count of 2 for 7 and 1 for 3.
    for (const int id : ids)
        counts.GetOrAdd(id)++;
    return counts;
}

std::vector<int> RechargeDataMgr::CheckHeroLock(const std::vector<int>& heroIds)
{
    std::vector<int> missing = heroIds;
    std::erase_if(missing, [](int id) { return Game::user->IsUnLockSoldiersOrHero(id); });
    return missing;
}

std::vector<std::any> RechargeDataMgr::GetDailyGoodsDatas()
{
    // Comes before the record is read, since it may replace both the free index and the offers.
    RefreshDailyGoodsDatas();
    const RechargeDailyData& today = Game::user->GetRechargeDailyData();
    // The elements differ in type: RechargeData at index 0, CommonPram after it. A reader has to
    // cast by position.
    std::vector<std::any> goods{freeDataList.at(today.freeRewardIndex)};
    for (const RechargeDailyRewardInfo& offer : today.dailyRewardInfo)
        goods.emplace_back(CommonPram{offer.id, offer.count});
    return goods;
}

void RechargeDataMgr::RefreshDailyGoodsDatas()
{
    RechargeDailyData& today = Game::user->GetRechargeDailyData();
    // TryRenew has already moved the time on, so the new goods have to be drawn in this same call;
    // the save below stores both.
    if (!DailyRenewal::TryRenew(today.refreshTime))
        return;
    today.isBuyFree = false;
    today.freeRewardIndex = Random::Between(0, static_cast<int>(freeDataList.size()));
    today.dailyRewardInfo.clear();
    // Draws can repeat, so both offers may be for the same unit; each still has its own isBuy.
    for (const int id : GetIdRandomCount(Game::user->GetUnLockSoldiersAndHero(), kDailyChipOffers))
        today.dailyRewardInfo.push_back({.id = id, .count = 1});
    Game::user->Save();
}

std::int64_t RechargeDataMgr::GetRefreshDailyGoodsCountDown() const
{
    return DailyRenewal::SecondsUntil(Game::user->GetRechargeDailyData().refreshTime);
}

bool RechargeDataMgr::IsCanBuyDailyGoods(int index) const
{
    const RechargeDailyData& today = Game::user->GetRechargeDailyData();
    // Index 1 is the first offer, at place 0, and an index past the offers makes at() throw. The
    // answer says whether the item is still unbought, not whether the player has the diamonds.
    return !(index == 0 ? today.isBuyFree : today.dailyRewardInfo.at(index - 1).isBuy);
}

// Tests neither isBuy nor the diamonds, so the caller has to do that first. For index 0 it only
// marks the free pack as taken and adds no goods.
void RechargeDataMgr::BuyDailyGoods(int index)
{
    User& user = *Game::user;
    RechargeDailyData& today = user.GetRechargeDailyData();
    if (index == 0) {
        today.isBuyFree = true;
    } else {
        // A reference into the record, so that isBuy is set in the data that Save writes, together
        // with the payment and the chips.
        RechargeDailyRewardInfo& offer = today.dailyRewardInfo.at(index - 1);
        offer.isBuy = true;
        user.AddDiamond(-spendDiamondCount);
        user.AddChip(offer.id, offer.count);
        Game::uiMgr->ShowTips(Localization::Get("common_prop_104") + " +1");
    }
    user.Save();
}

std::int64_t RechargeDataMgr::GetDailyGiftCountdown() const
{
    const std::int64_t refreshTime = Game::user->BuyDailyGiftRefreshTime();
    // Here -1 is a marker and not a time, so it is handed on instead of being counted from the
    // clock.
    return refreshTime == -1 ? -1 : DailyRenewal::SecondsUntil(refreshTime);
}
