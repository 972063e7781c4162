#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "game/rules/PropType.h"
#include "game/services/RechargeData.h"
#include "game/ui/BaseItem.h"

class BhvTweenItemChangeSizeDelta;
class Image;
class LocalizationText;
class Text;

// A box of the store, which unfolds to tell what it holds. Each item sells one box for good, so it pays out whatever is
// on show when the store answers.
class RechargeBoxItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // list: the boxes.
    void UpdateItem(const std::any& list, int index) override;
    // Unfolds or folds it, and then tells its index.
    void ChangeSizeDelta(Callback<int> onResized);

    const GiftData& boxData() const { return _boxData; }
    // Of the last purchase.
    const std::vector<RewardInfo>& rewardDatas() const { return _rewardInfoList; }
    Vec2 boxPosition() const;

private:
    void OnClickBoxItem();
    void OnPaySuccess() { BuySuccess(); }
    void OnPayFailed() {}
    void BuySuccess();

    Ref<BhvTweenItemChangeSizeDelta> bhvChangeSizeDelta;
    Ref<Node> tranItems;
    Ref<LocalizationText> textTitle;
    Ref<LocalizationText> textDesc;
    // The store's button fills it.
    Ref<Text> textPrice;
    Ref<Image> imgIcon;
    std::vector<Sprite> spBoxList;

    GiftData _boxData;
    std::vector<RewardInfo> _rewardInfoList;
};
