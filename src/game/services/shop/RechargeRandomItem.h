#pragma once

#include "game/services/shop/RechargeItem.h"

class ButtonExpand;
class SoldiersCardItem;
struct CommonPram;

// One of the goods of the day: the free one, or a unit's chip for diamonds.
class RechargeRandomItem : public CurrencyGoodItem {
public:
    void Bind(Binder& bind) override;
    // list: what RechargeDataMgr::GetDailyGoodsDatas gives.
    void UpdateItem(const std::any& list, int index) override;

private:
    void InitProp(const RechargeData& good);
    void InitCard(const CommonPram& offer);
    bool IsOnSale() const;
    void OnClickBuy();
    void OnClickFree();
    void BuySuccess();

    // The free good's face.
    Ref<Node> tranProp;
    Ref<ButtonExpand> btnExpandProp;
    Ref<Node> tranFree;
    // The chip offer's face.
    Ref<Node> tranCard;
    Ref<SoldiersCardItem> cardItem;
    Ref<ButtonExpand> btnExpandCard;
    Ref<LocalizationText> textName;
    Ref<Text> textPrice;
    // The stamp. Its parent is shown once the good is gone.
    Ref<Node> tranTag;

    Args _datas;
    int spendDiamond = 0;
};
