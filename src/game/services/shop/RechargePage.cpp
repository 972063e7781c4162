/*
 * Runs the shop page: it switches tabs, fills their lists from the catalogue, and charges and pays
 * out currency goods. Items do not sell currency by themselves but send a notification, which ends
 * in Sell. Show and Hide register and remove the balance messages that keep the counters current,
 * and Tick renews the daily goods when their countdown ends. The selected tab and the unfolded box
 * are remembered between calls.
 */
#include "game/services/shop/RechargePage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/Utils.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/Payout.h"
#include "game/home/RedPointBase.h"
#include "game/rules/PropType.h"
#include "game/services/RechargeDataMgr.h"
#include "game/services/shop/RechargeBoxItem.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"
#include "game/ui/behaviours/BhvScrollNumber.h"

REGISTER_COMPONENT(RechargePage);

namespace {

// The tint of a tab's icon while another is selected.
constexpr Color blockColor{0.8f, 0.8f, 0.8f, 1};
// Children of a tab button's first child.
constexpr int kTabMarker = 1;
constexpr int kTabIcon = 4;

// Index of the third box, counted from 0.
constexpr int kLastBox = 2;
constexpr float kBoxGlideSeconds = 0.25f;
constexpr float kScrollStep = 0.272f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kRollSeconds = 1;

// Show registers and Hide removes the messages of this one list, so the two stay matched.
constexpr std::array kBalanceMessages{MsgEventDefine::MsgGoldChanged, MsgEventDefine::MsgDiamondChanged,
                                      MsgEventDefine::MsgWoodChanged};

// For the tabs whose items are part of the template.
void FillFixedItems(const Node& list, const std::vector<GiftData>& goods)
{
    Args all;
    for (const GiftData& good : goods)
        all.Add(good);
    // There can be more items than goods, as when the starter gift is gone, so the items of such a
    // tab must cope with an index past the end.
    for (const Ref<Node>& item : list.Child(0)->Child(0)->Children())
        item->Get<BaseItem>()->UpdateItem(all, item->IndexInParent());
}

template <class Good>
void FillRecycledItems(const Node& list, const std::vector<Good>& goods)
{
    const auto view = list.Get<RecyclingScrollView>();
    // The goods are set before the view is updated or initialised, so that its items are filled
    // from the new list. Init is only for the first time.
    view->SetCommonDatas(goods);
    if (view->IsInitTag())
        view->UpdateItems();
    else
        view->Init(static_cast<int>(goods.size()));
}

} // namespace

void RechargePage::Bind(Binder& bind)
{
    BIND_REQUIRED(giftPackageRedPoint, randomGoodsRedPoint, tranBtns, tranScrollViews, bhvCountDownDailyGoods,
                  goldScrollView, scrollNumberGold, scrollNumberWood, scrollNumberDiamond);
    BIND_HANDLERS(OnClickBox, OnClickRandomGoods, OnClickGiftPackage, OnClickGlod, OnClickRight, OnClickClose,
                  MsgGoldChanged, MsgDiamondChanged, MsgWoodChanged);
}

void RechargePage::Show(const Args& datas)
{
    BasePage::Show(datas);
    // Kept until OnClickClose calls Return on it. Hide alone does not do so.
    opener = PageOpener::Leave();
    // Hide sets this back to true.
    Game::uiMgr->SetIsSwallowBorderEvent(false);
    bhvCountDownDailyGoods->SetPrefix(Localization::Get("common_desc_2"));
    StartCountDown();

    // A duration of 0 puts the balances up at once. Later changes roll for kRollSeconds.
    scrollNumberGold->ScrollTo(Game::user->Gold(), 0, true);
    scrollNumberDiamond->ScrollTo(Game::user->Diamond(), 0, true);
    scrollNumberWood->ScrollTo(Game::user->Wood(), 0, true);
    for (const char* message : kBalanceMessages)
        Game::msgCenter->AddMessage(this, message);
    randomGoodsRedPoint->RefeshRedPoint({});
    SetCurSelectIndex(kDailyGoods);
}

void RechargePage::Hide()
{
    BasePage::Hide();
    for (const char* message : kBalanceMessages)
        Game::msgCenter->RemoveMessage(this, message);
    Game::uiMgr->SetIsSwallowBorderEvent(true);
}

void RechargePage::Tick(float dt)
{
    bhvCountDownDailyGoods->Tick(dt);
    // The refill is forced because the tab is already selected and SetCurSelectIndex would return
    // early. The countdown must then start again, or it would stay done and the list would be
    // refilled at each Tick. If it ends while another tab is open, the renewal waits until the
    // player comes back to this one.
    if (curSelectIndex == kDailyGoods && bhvCountDownDailyGoods->IsDone()) {
        SetCurSelectIndex(kDailyGoods, true);
        StartCountDown();
        randomGoodsRedPoint->RefeshRedPoint({});
    }
}

void RechargePage::StartCountDown()
{
    bhvCountDownDailyGoods->Init(RechargeDataMgr::Instance().GetRefreshDailyGoodsCountDown());
}

void RechargePage::SetCurSelectIndex(Tab tab, bool isForced)
{
    if (tab == curSelectIndex && !isForced)
        return;
    // Folds the open box before its tab is left and forgets it, so that the next tap on a box
    // starts with none unfolded.
    if (const Ref<RechargeBoxItem> unfolded = std::exchange(lastBoxItem, nullptr))
        unfolded->ChangeSizeDelta(nullptr);

    // Must be set before MarkTabButtons, which compares each button with it.
    curSelectIndex = tab;
    MarkTabButtons();
    Utils::HideChildren(tranScrollViews);
    // A tab without a list of its own only gets its button marked.
    if (tab < tranScrollViews->ChildCount()) {
        tranScrollViews->Child(tab)->SetActive(true);
        FillList(tab, tranScrollViews->Child(tab));
    }
}

void RechargePage::MarkTabButtons()
{
    for (const Ref<Node>& button : tranBtns->Children()) {
        // The buttons must stand in the order of Tab: kGifts is 2, so its button is the third
        // child.
        const bool isSelected = button->IndexInParent() == curSelectIndex;
        const Ref<Node> face = button->Child(0);
        face->Child(kTabMarker)->SetActive(isSelected);
        face->Child(kTabIcon)->Get<Image>()->SetColor(isSelected ? Color::White() : blockColor);
    }
}

void RechargePage::FillList(Tab tab, Ref<Node> list)
{
    RechargeDataMgr& catalogue = RechargeDataMgr::Instance();
    // Boxes and gifts have fixed items in the template, while daily goods and currency packs use
    // recycled ones. The wrong filler would not find the nodes or the view it needs.
    if (tab == kBoxes)
        FillFixedItems(*list, catalogue.GetBoxDatas());
    else if (tab == kDailyGoods)
        FillRecycledItems(*list, catalogue.GetDailyGoodsDatas());
    else if (tab == kGifts)
        FillFixedItems(*list, catalogue.GetGiftDatas());
    else
        FillRecycledItems(*list, catalogue.rechargeDataList);
}

void RechargePage::OnNotification(const Args& datas)
{
    const auto type = datas.Get<UINotifyType>(0);
    if (type == UINotifyType::ClickRechargeBoxItem)
        ToggleBox(datas.Get<Ref<RechargeBoxItem>>(1));
    else if (type == UINotifyType::RechargeShowReward)
        Sell(datas.Get<RechargeData>(1), datas.Get<Vec2>(2));
}

void RechargePage::ToggleBox(Ref<RechargeBoxItem> tapped)
{
    const auto onResized = [this](int index) { ChangeSizeDeltaCallBack(index); };
    // ChangeSizeDelta toggles. With box A unfolded, a tap on B folds A, unfolds B and remembers B.
    // A second tap on B skips this step, folds B below and leaves none remembered.
    if (lastBoxItem && lastBoxItem != tapped)
        lastBoxItem->ChangeSizeDelta(onResized);
    tapped->ChangeSizeDelta(onResized);
    lastBoxItem = lastBoxItem == tapped ? nullptr : tapped;
}

// The last box unfolds past the list's edge.
void RechargePage::ChangeSizeDeltaCallBack(int index)
{
    if (index != kLastBox)
        return;
    const auto scroll = tranScrollViews->Child(curSelectIndex)->Get<ScrollRect>();
    // Glides to 1, the end of the list. The lambdas hold the scroll view and not the page.
    Tweens::Value(
        scroll, [scroll] { return scroll->HorizontalNormalizedPosition(); },
        [scroll](float position) { scroll->SetHorizontalNormalizedPosition(position); }, 1, kBoxGlideSeconds);
}

void RechargePage::Sell(const RechargeData& good, Vec2 from)
{
    // Comes before the early return below, since the free good is already marked as taken when it
    // is handed over.
    randomGoodsRedPoint->RefeshRedPoint({});
    Ref<BhvScrollNumber> counter = scrollNumberDiamond;
    // Gold and wood are paid for here: a pack with a price of 50 takes 50 diamonds before its
    // reward flies, and with too few diamonds nothing is charged or paid out. Other rewards skip
    // the charge, as diamonds from the store are already paid for.
    if (good.rewardPropType == PropType::Gold || good.rewardPropType == PropType::Wood) {
        if (!Game::user->IsDiamondEnough(good.price, true))
            return;
        Game::user->AddDiamond(-good.price);
        counter = good.rewardPropType == PropType::Gold ? scrollNumberGold : scrollNumberWood;
    }
    // The reward travels with the effect as a Payout instead of being added here. Only a free good
    // counts as earned.
    FlyEffectMgr::Instance()->FlyEffectToTopBar(
        good.rewardPropType, from, counter->node->Child(0)->Position(),
        Payout(good.rewardPropType, good.rewardCount,
               good.spendType == SpendType::Free ? Credit::Earned : Credit::Bought));
}

void RechargePage::OnClickGiftPackage()
{
    SetCurSelectIndex(kGifts);
    // Runs even when the gifts' tab is already selected and the call above returns early.
    giftPackageRedPoint->SetIsShow(false);
}

void RechargePage::OnClickRight()
{
    // The step is a share of the normalized range: from 0, three taps aim at 0.816.
    goldScrollView->TweenNormalizedPos(goldScrollView->ScrollValue() + kScrollStep, kScrollSeconds);
}

void RechargePage::OnClickClose()
{
    Game::uiMgr->HidePage(PageType::RechargePage);
    opener.Return();
}

// The counters follow the balance messages and not Sell, so changes from elsewhere also show while
// the page is open.
void RechargePage::MsgGoldChanged()
{
    scrollNumberGold->ScrollTo(Game::user->Gold(), kRollSeconds, true);
}

void RechargePage::MsgDiamondChanged()
{
    scrollNumberDiamond->ScrollTo(Game::user->Diamond(), kRollSeconds, true);
}

void RechargePage::MsgWoodChanged()
{
    scrollNumberWood->ScrollTo(Game::user->Wood(), kRollSeconds, true);
}
