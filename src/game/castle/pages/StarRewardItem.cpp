/*
 * Shows one star reward and pays it out. LevelsPage sets the id, the reward, the stars needed and
 * the state. A tap on an unlocked reward marks it as collected, saves that and adds the goods to
 * the user, while in the other two states it shows the tip that SetReward has put together.
 */
#include "game/castle/pages/StarRewardItem.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/castle/pages/LevelsPage.h"
#include "game/data/User.h"
#include "game/frame/Game.h"

REGISTER_COMPONENT(castle::StarRewardItem);

namespace castle {
namespace {

constexpr Color kLockedTextColor{0.8f, 0.8f, 0.8f, 0.8f};
constexpr Vec2 kTipOffset{0, 110};

} // namespace

void StarRewardItem::Bind(Binder& bind)
{
    BIND_REQUIRED(rewardItem, starCount, claimGo, lockedGo, collectedGo, progressGo, grayGo);
    BIND_HANDLERS(OnClick);
}

void StarRewardItem::SetReward(int type, int amount, int chipId)
{
    // A chip comes as a single piece, and which chip it is goes into the id set below, where Grant
    // reads it.
    if (type == PropType::Chip) {
        rewardItem->SetRewardType(type);
        rewardItem->SetRewardCount(1);
    } else {
        rewardItem->InitRewardItem(type, amount, false);
    }
    rewardItem->SetRewardId(chipId);
    // A hero's amount is a unit id and no quantity, so a hero with amount 7 is announced as 1.
    tipMsg = Localization::Format("StarRewardItem_tip", type == PropType::Hero ? 1 : amount,
                                  Localization::Get("common_prop_" + ToText(type)));
}

void StarRewardItem::SetStarCount(int needed)
{
    starCount->SetText(ToText(needed));
}

void StarRewardItem::SetState(StarRewardState value)
{
    state = value;
    const bool isLocked = state == StarRewardState::Locked;
    lockedGo->SetActive(isLocked);
    grayGo->SetActive(isLocked);
    progressGo->SetActive(!isLocked);
    claimGo->SetActive(state == StarRewardState::Unlocked);
    collectedGo->SetActive(state == StarRewardState::Collected);
    starCount->SetColor(isLocked ? kLockedTextColor : Color());
}

void StarRewardItem::OnClick()
{
    if (state != StarRewardState::Unlocked) {
        node->GetInParents<LevelsPage>()->ShowTip(node->Position() + kTipOffset, tipMsg);
        return;
    }
    // Marked and saved before the payout, so that a second tap finds the reward collected and ends
    // at the tip.
    SetState(StarRewardState::Collected);
    OccupyDataMgr::CollectReward(cfgId);
    Grant();
}

void StarRewardItem::Grant() const
{
    User& user = *Game::user;
    // What is paid is read back from the item on show, so SetReward must have filled it in before.
    const int amount = static_cast<int>(rewardItem->RewardCount());
    switch (rewardItem->RewardType()) {
    case PropType::Gold:
        return user.AddGlod(amount);
    case PropType::Wood:
        return user.AddWood(amount);
    case PropType::Diamond:
        return user.AddDiamond(amount);
    case PropType::DoubleGoldCard:
        return user.AddDoubelGoldCard(amount);
    case PropType::Hero:
        // For a hero this amount is the unit id that SetReward was given.
        return user.AddNewHero(amount);
    case PropType::Chip:
        return user.AddChip(rewardItem->RewardId(), 1);
    case PropType::Medal:
        return user.AddMedal(amount);
    default:
        return;
    }
}

} // namespace castle
