#pragma once

#include "game/ui/BasePage.h"

class SoldiersUpdradeItem;
class SoldiersUpdradeScrollView;
struct MsgEvent;

// The army's overview: a tab of heroes and one of soldiers. A card opens its unit's page.
class SoldiersUpdradePage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;
    void OnNotification(const Args& datas) override;

private:
    static constexpr int kSoldiersTab = 0;
    static constexpr int kHeroTab = 1;

    void SetCurSelect(int index);
    void RefreshRedPoint();

    void MsgSoldiersUpdradePageClickItem(const MsgEvent& event);
    void MsgUpgradeSoldiersOrHero();
    void MsgHeroFightingStateChange();
    void OnClickSoldiers() { SetCurSelect(kSoldiersTab); }
    void OnClickHero() { SetCurSelect(kHeroTab); }
    void OnClickClose();

    Ref<SoldiersUpdradeScrollView> soldiersView;
    Ref<SoldiersUpdradeScrollView> heroView;
    // A tab's first child is its selected look, and its second the other.
    Ref<Node> tranSoldiers;
    Ref<Node> tranHero;
    Ref<Node> redPointSoldiers;

    // The card that was tapped last.
    Ref<SoldiersUpdradeItem> _upgradeItem;
    int curSelectIndex = -1;
};
