/*
 * Fills a row's ready-made items from the plain amounts of a gift, while the payout goes through
 * the rolled list of rewards, which is credited and then shown.
 */
#include "game/services/shop/RechargeRewardItem.h"

#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/rules/GlobalRewards.h"
#include "game/services/RechargeDataMgr.h"
#include "game/ui/UIManager.h"

void RechargeRewardItem::RefreshRewardItems(Ref<Node> row, const GiftData& gift)
{
    struct Entry {
        int type;
        int count;
        const char* prefix;
    };
    const Entry entries[] = {
        {PropType::Gold, gift.rewardGlod, ""},
        {PropType::Wood, gift.rewardWood, ""},
        {PropType::Diamond, gift.rewardDiamond, ""},
        {PropType::SoldiersChip, gift.rewardChipCount, "x"},
        {PropType::HeroChip, gift.rewardHeroChipCount, "x"},
        {PropType::DoubleGoldCard, gift.rewardDoubleGoldCardCount, "x"},
    };

    Utils::HideChildren(row);
    // Counts filled items, not entries, so a skipped reward leaves no gap: with no gold, 500 wood
    // and 2 unit chips, the wood takes child 0 and the chips child 1.
    int shown = 0;
    for (const Entry& entry : entries) {
        if (entry.count < 1)
            continue;
        const auto item = row->Child(shown++)->Get<RewardItem1>();
        item->InitRewardItem(entry.type, entry.count, false);
        item->TextCount()->SetText(entry.prefix + Utils::FormatUnit(entry.count));
    }
}

void RechargeRewardItem::GrantGift(const GiftData& gift)
{
    // Rolled once and kept, so the page shows the very rewards that were credited.
    const std::vector<RewardInfo> rewards = RechargeDataMgr::Instance().GetGiftRewards(gift);
    Global::AddRewardsToUser(rewards, 1, Credit::Bought);
    Game::uiMgr->ShowDialog(PageType::ShowRewardPage, {rewards});
}
