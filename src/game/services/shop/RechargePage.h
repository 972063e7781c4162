#pragma once

#include "game/ui/BasePage.h"
#include "game/ui/PageOpener.h"

class BhvCountDown;
class BhvScrollNumber;
class RechargeBoxItem;
class RecyclingScrollView;
class RedPointBase;
struct RechargeData;

// The shop: boxes, the goods of the day, gifts and currency packs on four tabs, under the player's balances. Its items
// have it charge and pay out their currency goods.
class RechargePage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;
    // datas: ClickRechargeBoxItem and the Ref<RechargeBoxItem>, or RechargeShowReward, the RechargeData and the
    // position of its icon.
    void OnNotification(const Args& datas) override;
    void Tick(float dt) override;

private:
    enum Tab { kNoTab = -1, kBoxes, kDailyGoods, kGifts, kCurrency };

    void SetCurSelectIndex(Tab tab, bool isForced = false);
    void MarkTabButtons();
    static void FillList(Tab tab, Ref<Node> list);
    void StartCountDown();
    void ToggleBox(Ref<RechargeBoxItem> tapped);
    void ChangeSizeDeltaCallBack(int index);
    void Sell(const RechargeData& good, Vec2 from);

    void OnClickBox() { SetCurSelectIndex(kBoxes); }
    void OnClickRandomGoods() { SetCurSelectIndex(kDailyGoods); }
    void OnClickGiftPackage();
    void OnClickGlod() { SetCurSelectIndex(kCurrency); }
    void OnClickRight();
    void OnClickClose();
    void MsgGoldChanged();
    void MsgDiamondChanged();
    void MsgWoodChanged();

    Ref<RedPointBase> giftPackageRedPoint;
    Ref<RedPointBase> randomGoodsRedPoint;
    // Each has one child for each tab.
    Ref<Node> tranBtns;
    Ref<Node> tranScrollViews;
    Ref<BhvCountDown> bhvCountDownDailyGoods;
    Ref<RecyclingScrollView> goldScrollView;
    // Rewards fly to their first children.
    Ref<BhvScrollNumber> scrollNumberGold;
    Ref<BhvScrollNumber> scrollNumberWood;
    Ref<BhvScrollNumber> scrollNumberDiamond;

    Tab curSelectIndex = kNoTab;
    // The box that is unfolded.
    Ref<RechargeBoxItem> lastBoxItem;
    PageOpener opener;
};
