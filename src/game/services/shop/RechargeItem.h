#pragma once

#include "engine/render/Sprite.h"
#include "game/services/RechargeData.h"
#include "game/ui/BaseItem.h"

class Image;
class LocalizationText;
class PurchaseButton;
class Text;
struct Product;

// What the shop's items that show an amount of one currency share.
class CurrencyGoodItem : public BaseItem {
public:
    void Bind(Binder& bind) override;

protected:
    void ShowGood(const RechargeData& good, const std::string& amount);
    void ShowBackgroundOf(int propType);
    // The page charges what it costs in diamonds, and flies the reward to its counter.
    void HandToPage(const RechargeData& good) const;

private:
    Ref<Image> imgIcon;
    Ref<Image> imgBg;
    Ref<LocalizationText> textTitle;
    Ref<Text> textReward;
    // Gold, wood, and all else.
    std::vector<Sprite> spBgList;
};

// A currency pack: gold or wood for diamonds, or diamonds from the store.
class RechargeItem : public CurrencyGoodItem {
public:
    void Bind(Binder& bind) override;
    // list: the packs.
    void UpdateItem(const std::any& list, int index) override;

    const RechargeData& data() const { return _data; }

private:
    void OnCreate() override;
    void OnClickRechargeItem();
    void OnPaySuccess(const Product& product);
    void OnPayFailed() {}

    Ref<PurchaseButton> iAPBtn;
    Ref<Node> tranSpendDiamond;
    Ref<Text> textPrice;

    RechargeData _data;
    Vec2 pricePos;
};
