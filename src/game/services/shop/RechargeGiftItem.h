#pragma once

#include "game/services/RechargeData.h"
#include "game/ui/BaseItem.h"

class BhvCountDown;
class BhvTweenItemChangeSizeDelta;
class ButtonExpand;
class Text;
class UIButton;

// What the two gifts' cells share. Each sells one gift for good, so it pays out whatever is on show when the store
// answers.
class RechargeGiftCell : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the GiftData.
    void UpdateItem(const std::any& data, int index) override;

protected:
    void SetIsOnSale(bool isOnSale);

private:
    // Notes in the player's record that the gift was bought. The grant saves it.
    virtual void RecordPurchase() = 0;
    void OnPaySuccess() { BuySuccess(); }
    void OnPayFailed() {}
    void BuySuccess();

    Ref<Node> tranItems;
    Ref<Text> textTitle;
    Ref<ButtonExpand> btnBuy;
    Ref<UIButton> buyBtn;

    GiftData _giftData;
};

// The starter gift, which is sold once.
class RechargeGiftCellItem1 : public RechargeGiftCell {
public:
    void Bind(Binder& bind) override;

private:
    void RecordPurchase() override;
    void OnClickBg();

    Ref<Node> tranOffTag;
    Ref<Text> textPrice;
};

// The daily gift, which is sold again after a countdown.
class RechargeGiftCellItem2 : public RechargeGiftCell {
public:
    void Bind(Binder& bind) override;
    void UpdateItem(const std::any& data, int index) override;

private:
    void Update() override;
    void RecordPurchase() override;
    void StartCountDown();

    Ref<Text> textDesc;
    Ref<Text> textDesc1;
    Ref<Text> textTime;
    Ref<BhvCountDown> countdown;
};

// A place on the gifts' tab, which shows the cell of whichever gift has come to stand there.
class RechargeGiftItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // list: the gifts.
    void UpdateItem(const std::any& list, int index) override;
    // Folds or unfolds it.
    void ShowMoreInfo();

private:
    Ref<RechargeGiftCellItem1> cellItem1;
    Ref<RechargeGiftCellItem2> cellItem2;
    Ref<BhvTweenItemChangeSizeDelta> bhvSizeDelta;
};
