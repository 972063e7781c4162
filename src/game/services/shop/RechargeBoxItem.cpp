/*
 * Shows one box and turns a store purchase into rewards. A tap only notifies the shop page, which
 * decides what folds or unfolds. A successful payment rolls the rewards, credits them to the
 * player and opens the page that shows them.
 */
#include "game/services/shop/RechargeBoxItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/OpenBoxPage.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/rules/GlobalRewards.h"
#include "game/services/RechargeDataMgr.h"
#include "game/services/shop/RechargeRewardItem.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvTweenItemChangeSizeDelta.h"

REGISTER_COMPONENT(RechargeBoxItem);

void RechargeBoxItem::Bind(Binder& bind)
{
    BIND_REQUIRED(bhvChangeSizeDelta, tranItems, textTitle, textDesc, textPrice, imgIcon, spBoxList);
    BIND_HANDLERS(OnClickBoxItem, OnPaySuccess, OnPayFailed);
}

void RechargeBoxItem::UpdateItem(const std::any& list, int index)
{
    BaseItem::UpdateItem(list, index);
    _boxData = Unbox<Args>(list).Get<GiftData>(index);
    // The list needs a sprite for each box index, as at throws beyond its end.
    imgIcon->SetSprite(spBoxList.at(index));
    textTitle->SetKey(_boxData.strTitle);
    textDesc->SetKey(_boxData.strDesc);
    RechargeRewardItem::RefreshRewardItems(tranItems, _boxData);
}

void RechargeBoxItem::ChangeSizeDelta(Callback<int> onResized)
{
    // The index is taken now, not when the resize ends.
    bhvChangeSizeDelta->ChangeSizeDelta([onResized, index = Index()] { onResized(index); });
}

Vec2 RechargeBoxItem::boxPosition() const
{
    return imgIcon->node->Position();
}

void RechargeBoxItem::OnClickBoxItem()
{
    Game::uiMgr->PostNotification(PageType::RechargePage, {UINotifyType::ClickRechargeBoxItem, Ref(this)});
}

void RechargeBoxItem::BuySuccess()
{
    const auto rewards = RechargeDataMgr::Instance().GetBoxRewards(_boxData);
    // For what is no box nothing is credited, no page opens and the rewards of the last purchase
    // stay.
    if (!rewards)
        return;
    _rewardInfoList = *rewards;
    Global::AddRewardsToUser(_rewardInfoList, 1, Credit::Bought);
    Game::uiMgr->ShowPage(PageType::OpenBoxPage, {OpenBoxPage::Param{Index(), {}, _rewardInfoList}});
}
