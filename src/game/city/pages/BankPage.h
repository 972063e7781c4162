#pragma once

#include "game/city/BuildingInfo.h"
#include "game/city/pages/IncomePage.h"
#include "game/ui/BaseItem.h"

class RecyclingScrollView;

// A passed stage group and its hourly income.
class BankItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    void UpdateItem(const std::any& data, int index) override;

private:
    void SetItemSkin();

    Ref<Image> imgLevelBg;
    Ref<Text> textLevel;
    Ref<RewardItem> glodItem;
    Ref<RewardItem> woodItem;
    std::vector<Sprite> spBgList;
    int stage = 0;
};

// The idle income, as the bank shows it. datas[0] is a BuildingUpgradeParam.
class BankPage : public IncomePage {
public:
    BankPage() : IncomePage("bankPage") {}
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;
    void Tick(float dt) override;

private:
    static std::vector<int> GetStageDatas();
    void RefreshRewardCount() { ResetRewardCounts(true); }
    void CollectReward(int multiple) override;

    Ref<RecyclingScrollView> scrollView;
    BuildingUpgradeParam param;
    // Since the amounts were last read.
    float totalTime = 0;
};
