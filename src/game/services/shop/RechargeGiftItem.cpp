/*
 * Shows and sells the starter gift and the daily gift. RechargeGiftItem activates the cell that
 * fits the gift's type and hides the other. The cells share one purchase path, which blocks the
 * button, records the purchase and grants the gift, while each cell decides what to record. The
 * daily cell also runs a countdown that tells whether its gift is on sale.
 */
#include "game/services/shop/RechargeGiftItem.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/services/DailyRenewal.h"
#include "game/services/RechargeDataMgr.h"
#include "game/services/shop/RechargeRewardItem.h"
#include "game/ui/behaviours/BhvCountDown.h"
#include "game/ui/behaviours/BhvTweenItemChangeSizeDelta.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(RechargeGiftCellItem1);
REGISTER_COMPONENT(RechargeGiftCellItem2);
REGISTER_COMPONENT(RechargeGiftItem);

namespace {

// Centres the daily gift when it is the only one.
constexpr float kLoneGiftX = 410;

} // namespace

void RechargeGiftCell::Bind(Binder& bind)
{
    BIND_REQUIRED(tranItems, textTitle, btnBuy, buyBtn);
    BIND_HANDLERS(OnPaySuccess, OnPayFailed);
}

void RechargeGiftCell::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    _giftData = Unbox<GiftData>(data);
    RechargeRewardItem::RefreshRewardItems(tranItems, _giftData);
}

void RechargeGiftCell::SetIsOnSale(bool isOnSale)
{
    // The grey look and the ability to be tapped belong to two components, so both have to be set
    // together.
    btnBuy->SetIsGray(!isOnSale);
    buyBtn->interactable = isOnSale;
}

void RechargeGiftCell::BuySuccess()
{
    SetIsOnSale(false);
    // The record must come before the grant, whose save includes it. In the other order that save
    // would miss the purchase.
    RecordPurchase();
    RechargeRewardItem::GrantGift(_giftData);
}

void RechargeGiftCellItem1::Bind(Binder& bind)
{
    RechargeGiftCell::Bind(bind);
    BIND_FIELDS(tranOffTag, textPrice);
    BIND_HANDLERS(OnClickBg);
}

void RechargeGiftCellItem1::RecordPurchase()
{
    Game::user->SetBuyNewPlayerGiftCount(Game::user->BuyNewPlayerGiftCount() + 1);
}

void RechargeGiftCellItem1::OnClickBg()
{
    // The cell must sit below a RechargeGiftItem, which does the resizing.
    node->GetInParents<RechargeGiftItem>()->ShowMoreInfo();
}

void RechargeGiftCellItem2::Bind(Binder& bind)
{
    RechargeGiftCell::Bind(bind);
    BIND_REQUIRED(countdown);
    BIND_FIELDS(textDesc, textDesc1, textTime);
}

void RechargeGiftCellItem2::UpdateItem(const std::any& data, int index)
{
    RechargeGiftCell::UpdateItem(data, index);
    // Started first, because the next line reads the sale state from this countdown.
    StartCountDown();
    SetIsOnSale(countdown->IsDone());
}

void RechargeGiftCellItem2::Update()
{
    countdown->Tick(Time::Delta());
}

void RechargeGiftCellItem2::RecordPurchase()
{
    // The new time has to be in the player's record before the countdown is started again from the
    // catalogue.
    Game::user->SetBuyDailyGiftRefreshTime(Utils::GetDataRefreshTimeMS(DailyRenewal::kHour));
    StartCountDown();
}

void RechargeGiftCellItem2::StartCountDown()
{
    countdown->Init(RechargeDataMgr::Instance().GetDailyGiftCountdown());
}

void RechargeGiftItem::Bind(Binder& bind)
{
    BIND_REQUIRED(cellItem1, cellItem2, bhvSizeDelta);
}

void RechargeGiftItem::UpdateItem(const std::any& list, int index)
{
    BaseItem::UpdateItem(list, index);
    const Args& gifts = Unbox<Args>(list);
    // A place may have no gift: once the starter gift is bought, the daily gift moves to index 0
    // and index 1 finds nothing. The type is then None and both cells are hidden.
    const GiftData* gift = gifts.Find<GiftData>(index);
    const GiftType type = gift != nullptr ? gift->giftType : GiftType::None;
    cellItem1->node->SetActive(type == GiftType::newPlayer);
    cellItem2->node->SetActive(type == GiftType::Daily);
    if (type == GiftType::newPlayer) {
        cellItem1->UpdateItem(*gift, index);
    } else if (type == GiftType::Daily) {
        cellItem2->UpdateItem(*gift, index);
        if (gifts.Count() == 1)
            cellItem2->node->SetLocalPosition({kLoneGiftX, cellItem2->node->LocalPosition().y});
    }
}

void RechargeGiftItem::ShowMoreInfo()
{
    bhvSizeDelta->ChangeSizeDelta();
}
