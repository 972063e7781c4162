#pragma once

#include "game/army/pages/BattleInfoItem.h"
#include "game/ui/BasePage.h"

class RecyclingScrollView;
class RewardItem;

// What waits on an enemy's island, and what taking it would bring.
class BattleInfoPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: Ref<Platform>.
    void Show(const Args& datas) override;

private:
    void ReseatDatas();
    void OnClickClose();
    void OnClickAttack();

    Ref<RecyclingScrollView> superScroll;
    std::vector<Ref<RewardItem>> rewardItems;

    std::vector<BattleInfo> dataList;
    Ref<Platform> plat;
};
