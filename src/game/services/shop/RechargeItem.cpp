/*
 * Shows currency goods and passes on what was bought. The base class draws a good and hands it to
 * the shop page. RechargeItem offers a pack either for diamonds, where a tap hands it to the page,
 * or through the store's button, whose answer arrives later with a product. That answer is matched
 * against the catalogue and paid through the page if it is open, otherwise straight to the player.
 */
#include "game/services/shop/RechargeItem.h"

#include "device/PurchaseButton.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/rules/PropType.h"
#include "game/services/RechargeDataMgr.h"
#include "game/ui/UIManager.h"

#include <algorithm>

REGISTER_COMPONENT(RechargeItem);

void CurrencyGoodItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgIcon, imgBg, textTitle, textReward, spBgList);
}

void CurrencyGoodItem::ShowGood(const RechargeData& good, const std::string& amount)
{
    imgIcon->SetSprite(ResMgr::GetShopRechargeIcon(good.resIcon));
    textTitle->SetKey(good.strTitle);
    textReward->SetText(amount);
    ShowBackgroundOf(good.rewardPropType);
}

void CurrencyGoodItem::ShowBackgroundOf(int propType)
{
    // Needs three sprites: gold takes 0, wood 1, and anything else, such as chips, 2.
    imgBg->SetSprite(spBgList.at(propType == PropType::Gold ? 0 : propType == PropType::Wood ? 1 : 2));
}

void CurrencyGoodItem::HandToPage(const RechargeData& good) const
{
    // The page reads these by place: the type at 0, the good at 1, and at 2 the position from
    // which the reward flies.
    Game::uiMgr->PostNotification(PageType::RechargePage,
                                  {UINotifyType::RechargeShowReward, good, imgIcon->node->Position()});
}

void RechargeItem::Bind(Binder& bind)
{
    CurrencyGoodItem::Bind(bind);
    BIND_REQUIRED(iAPBtn, tranSpendDiamond, textPrice);
    BIND_HANDLERS(OnClickRechargeItem, OnPaySuccess, OnPayFailed);
}

void RechargeItem::OnCreate()
{
    // Kept before UpdateItem moves the price, so that an item reused for a diamond pack can put it
    // back.
    pricePos = textPrice->node->AnchoredPosition();
}

void RechargeItem::UpdateItem(const std::any& list, int index)
{
    BaseItem::UpdateItem(list, index);
    _data = Unbox<Args>(list).Get<RechargeData>(index);
    node->SetName(_data.resIcon);
    ShowGood(_data, Utils::FormatUnit(_data.rewardCount));

    const bool isForDiamonds = _data.spendType == SpendType::Diamond;
    tranSpendDiamond->SetActive(isForDiamonds);
    textPrice->SetText(isForDiamonds ? Utils::FormatUnit(_data.price) : "$-");
    // Only a diamond price stands at its template x. A store price moves to x 0.
    textPrice->node->SetAnchoredPosition({isForDiamonds ? pricePos.x : 0, pricePos.y});
    iAPBtn->node->SetActive(!isForDiamonds);
    if (!isForDiamonds) {
        // Set before the button is enabled again, so that the price lookup finds this pack's id.
        iAPBtn->productId = _data.productId;
        // It looks its price up when it is enabled.
        iAPBtn->SetEnabled(false);
        iAPBtn->SetEnabled(true);
    }
}

void RechargeItem::OnClickRechargeItem()
{
    // A pack from the store ignores this tap, as its own button handles the purchase.
    if (_data.spendType == SpendType::Diamond)
        HandToPage(_data);
}

// By the time the store answers, this item may stand for another pack, and the shop may be closed.
void RechargeItem::OnPaySuccess(const Product& product)
{
    const std::vector<RechargeData>& packs = RechargeDataMgr::Instance().rechargeDataList;
    const auto pack = std::ranges::find(packs, product.id, &RechargeData::productId);
    // A product that is not in the catalogue pays nothing.
    if (pack == packs.end())
        return;
    if (Game::uiMgr->IsPageShow(PageType::RechargePage))
        HandToPage(*pack);
    else
        Game::user->AddDiamond(pack->rewardCount);
}
