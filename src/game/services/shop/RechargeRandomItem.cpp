/*
 * Shows one of the day's goods: the free currency at index 0, or a unit's chips for diamonds at
 * the other places. UpdateItem picks the face and asks the catalogue whether the good is still on
 * sale. Both buttons end in BuySuccess, which has the catalogue book the purchase and then stamps
 * the item as sold. The free good is afterwards handed to the page for its payout.
 */
#include "game/services/shop/RechargeRandomItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersCardItem.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/RechargeDataMgr.h"
#include "game/ui/CommonPram.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(RechargeRandomItem);

namespace {

constexpr int kFreeGood = 0;
constexpr float kStampScale = 2;
constexpr float kStampSeconds = 0.3f;

} // namespace

void RechargeRandomItem::Bind(Binder& bind)
{
    CurrencyGoodItem::Bind(bind);
    BIND_REQUIRED(tranProp, btnExpandProp, tranFree, tranCard, cardItem, btnExpandCard, textName, textPrice, tranTag);
    BIND_HANDLERS(OnClickBuy, OnClickFree);
}

void RechargeRandomItem::UpdateItem(const std::any& list, int index)
{
    BaseItem::UpdateItem(list, index);
    // The whole list is kept, since OnClickFree reads the free good from it later.
    _datas = Unbox<Args>(list);
    tranProp->SetActive(index == kFreeGood);
    tranCard->SetActive(index != kFreeGood);
    tranTag->Parent()->SetActive(!IsOnSale());
    if (index == kFreeGood)
        InitProp(_datas.Get<RechargeData>(index));
    else
        InitCard(_datas.Get<CommonPram>(index));
}

bool RechargeRandomItem::IsOnSale() const
{
    return RechargeDataMgr::Instance().IsCanBuyDailyGoods(Index());
}

void RechargeRandomItem::InitProp(const RechargeData& good)
{
    // Clears the chip price that a reused item may still carry.
    spendDiamond = 0;
    btnExpandProp->SetIsGray(!IsOnSale());
    tranFree->SetActive(IsOnSale());
    ShowGood(good, ToText(good.rewardCount));
}

void RechargeRandomItem::InitCard(const CommonPram& offer)
{
    btnExpandProp->SetIsGray(true);
    const SoldiersCfg* unit = Global::GetSoldiersCfg(offer.pram1);
    cardItem->InitCardItem(unit);
    if (unit != nullptr)
        textName->SetKey(unit->name);
    btnExpandCard->node->SetActive(IsOnSale());
    // All chip offers share this price of 100. The offer itself brings only the unit and the
    // count.
    spendDiamond = RechargeDataMgr::spendDiamondCount;
    textPrice->SetText(ToText(spendDiamond));
    ShowBackgroundOf(PropType::Chip);
}

void RechargeRandomItem::OnClickBuy()
{
    // Only checks the balance. BuyDailyGoods does the charging, so taking diamonds here too would
    // charge twice.
    if (Game::user->IsDiamondEnough(spendDiamond, true))
        BuySuccess();
}

void RechargeRandomItem::OnClickFree()
{
    // Marks the good as taken first, so that the page refreshes its red point with the new state.
    BuySuccess();
    HandToPage(_datas.Get<RechargeData>(kFreeGood));
}

void RechargeRandomItem::BuySuccess()
{
    RechargeDataMgr::Instance().BuyDailyGoods(Index());
    btnExpandProp->SetIsGray(true);
    tranFree->SetActive(false);
    btnExpandCard->node->SetActive(false);
    // The parent is shown first, then the tag shrinks from twice its size to 1 in 0.3 seconds,
    // like a stamp coming down.
    tranTag->Parent()->SetActive(true);
    tranTag->SetScale(kStampScale);
    Tweens::ToScale(tranTag, 1, kStampSeconds);
}
