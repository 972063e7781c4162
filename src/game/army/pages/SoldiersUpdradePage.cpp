/*
 * Runs a two-tab page of unit cards and passes news on to them. Show fills both lists, subscribes
 * to the messages and opens the hero tab; Hide unsubscribes. A tapped card arrives by message and
 * is remembered in _upgradeItem, which later messages and the closing of the info dialog use to
 * find the card to refresh.
 */
#include "game/army/pages/SoldiersUpdradePage.h"

#include "engine/scene/Binder.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/army/pages/SoldiersUpdradeItem.h"
#include "game/army/pages/SoldiersUpdradeScrollView.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/ui/UIManager.h"

#include <array>

REGISTER_COMPONENT(SoldiersUpdradePage);

namespace {

// Show and Hide both walk this list, so a message added here is subscribed and unsubscribed alike.
// It also needs a handler bound in Bind.
constexpr std::array kMessages{MsgEventDefine::MsgSoldiersUpdradePageClickItem,
                               MsgEventDefine::MsgUpgradeSoldiersOrHero, MsgEventDefine::MsgHeroFightingStateChange};

void ShowTab(Node& tab, Node& sheet, bool isSelected)
{
    tab.Child(0)->SetActive(isSelected);
    tab.Child(1)->SetActive(!isSelected);
    sheet.SetActive(isSelected);
}

} // namespace

void SoldiersUpdradePage::Bind(Binder& bind)
{
    BIND_REQUIRED(soldiersView, heroView, tranSoldiers, tranHero, redPointSoldiers);
    BIND_HANDLERS(MsgSoldiersUpdradePageClickItem, MsgUpgradeSoldiersOrHero, MsgHeroFightingStateChange,
                  OnClickSoldiers, OnClickHero, OnClickClose);
}

void SoldiersUpdradePage::Show(const Args& datas)
{
    // Drops the card of an earlier showing, so that a message that comes before the first tap does
    // not refresh it.
    _upgradeItem = nullptr;
    BasePage::Show(datas);
    const SoldiersDataMgr& units = SoldiersDataMgr::Instance();
    soldiersView->Init(units.GetAllUnlockSoldiersId(), units.GetAllLockSoldiersId());
    heroView->Init(units.GetAllUnlockHeroId(true), units.GetAllLockHeroId());
    for (const char* message : kMessages)
        Game::msgCenter->AddMessage(this, message);
    RefreshRedPoint();
    SetCurSelect(kHeroTab);
}

void SoldiersUpdradePage::Hide()
{
    BasePage::Hide();
    for (const char* message : kMessages)
        Game::msgCenter->RemoveMessage(this, message);
}

void SoldiersUpdradePage::OnNotification(const Args& datas)
{
    if (datas.Get<UINotifyType>(0) == UINotifyType::CloseSoldiersInfoPage && _upgradeItem)
        _upgradeItem->HideNewTag();
}

void SoldiersUpdradePage::SetCurSelect(int index)
{
    // The selection outlives Hide. If soldiers were open last, Show switches back to heroes; if
    // heroes were, the tabs are already right and nothing is done.
    if (std::exchange(curSelectIndex, index) == index)
        return;
    ShowTab(*tranSoldiers, *soldiersView->node, index == kSoldiersTab);
    ShowTab(*tranHero, *heroView->node, index == kHeroTab);
}

void SoldiersUpdradePage::RefreshRedPoint()
{
    redPointSoldiers->SetActive(SoldiersDataMgr::Instance().IsCanUpgradeSoldiers());
}

void SoldiersUpdradePage::MsgSoldiersUpdradePageClickItem(const MsgEvent& event)
{
    _upgradeItem = event.datas.Get<Ref<SoldiersUpdradeItem>>(0);
    Game::uiMgr->ShowDialog(PageType::SoldiersInfoPage, {_upgradeItem->GetId()});
}

void SoldiersUpdradePage::MsgUpgradeSoldiersOrHero()
{
    // The tapped card alone reads its level anew. The others get their arrows checked, since one
    // upgrade can change whether another is possible.
    if (_upgradeItem)
        _upgradeItem->Upgrade();
    soldiersView->RefreshItemUpgradeArrow();
    heroView->RefreshItemUpgradeArrow();
    RefreshRedPoint();
}

void SoldiersUpdradePage::MsgHeroFightingStateChange()
{
    if (_upgradeItem)
        _upgradeItem->SetFightStateTag();
}

void SoldiersUpdradePage::OnClickClose()
{
    Game::uiMgr->Popup();
}
