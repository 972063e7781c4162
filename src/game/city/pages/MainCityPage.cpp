/*
 * Runs the page of buttons that lies over the city. Show subscribes to a list of messages, sets up
 * the camera's limits and the sea, and fills in the offers; Hide drops the same subscriptions. In
 * between, each message refreshes just the parts it concerns, such as the air drop button when
 * gold or wood changes. The buttons lead on to other pages or to battles.
 */
#include "game/city/pages/MainCityPage.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/home/RedPoints.h"
#include "game/map/IslandManager.h"
#include "game/map/SceneCameraController.h"
#include "game/pvp/PVPPage.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnLockFunc.h"
#include "game/ui/behaviours/BhvCountDown.h"

REGISTER_COMPONENT(MainCityPage);

namespace {

constexpr float kSeaSize = 50;
constexpr int kCastleModeLevel = 3;

// Show and Hide both walk this list, so no subscription is left behind. A new message needs an
// entry here and a handler of that name in Bind.
const char* const kMessages[] = {MsgEventDefine::MsgOpenOrCloseDialog, MsgEventDefine::MsgBuildingUpgradeFinished,
                                 MsgEventDefine::MsgMedalChanged,      MsgEventDefine::MsgHeroRevive,
                                 MsgEventDefine::MsgGoldChanged,       MsgEventDefine::MsgWoodChanged};

} // namespace

void MainCityPage::Bind(Binder& bind)
{
    HubPage::Bind(bind);
    BIND_REQUIRED(textStage, upgradeRedPoint, tranAirDropBtn, tranHeroReviveBtn, bhvCountDown);
    BIND_FIELDS(unLockFuncs, viewRectLeftBottom, viewRectRightUp);
    BIND_HANDLERS(MsgOpenOrCloseDialog, MsgBuildingUpgradeFinished, MsgMedalChanged, MsgHeroRevive, MsgGoldChanged,
                  MsgWoodChanged);
    BIND_HANDLERS(OnClickGotoFight, OnClickPVP, OnClickSoldiersCamp, OnClickHeroRevive, OnClickOccupy);
}

void MainCityPage::Show(const Args& datas)
{
    CloseOtherDialogAction();
    Game::msgCenter->PostMessage(MsgEventDefine::MsgUpdateStage);
    for (const char* message : kMessages)
        Game::msgCenter->AddMessage(this, message);
    RefreshUnLockFunc();
    BasePage::Show(datas);
    // The top bar comes and goes with this page; Hide takes it away again.
    Game::uiMgr->ShowPage(PageType::TopBarPage);
    // The corners go in as left, bottom, right and top. They are -3, -1, 3 and 1 unless the bound
    // fields say otherwise.
    Game::sceneCameraControl->SetViewRect(viewRectLeftBottom.x, viewRectLeftBottom.y, viewRectRightUp.x,
                                          viewRectRightUp.y);
    Game::islandMgr->SetSeaBg(kSeaSize, kSeaSize);
    RefreshOffers();
    textStage->SetText(
        Localization::Format("MainCityPage_stage", Localization::Get("common_btn_11"), Game::user->StageGroup()));
    SetHeroReviveStatus();
}

void MainCityPage::Hide()
{
    Game::uiMgr->HidePage(PageType::TopBarPage);
    for (const char* message : kMessages)
        Game::msgCenter->RemoveMessage(this, message);
    BasePage::Hide();
}

void MainCityPage::RefreshUnLockFunc()
{
    for (const Ref<UnLockFunc>& element : unLockFuncs)
        element->UpdateUnLockFunc();
}

void MainCityPage::RefreshOffers()
{
    RefreshAirDrop();
    // The badges are found by searching the page's subtree, so a new badge under this node is
    // refreshed without being listed here.
    for (const Ref<RedPointBase>& badge : node->GetAllInSubtree<RedPointBase>())
        badge->RefeshRedPoint({});
}

// It follows the stores: an air drop's gold and wood land one after the other, and its page closes at the first.
void MainCityPage::RefreshAirDrop()
{
    tranAirDropBtn->SetActive(Global::IsShowAirDropBtn());
}

void MainCityPage::SetHeroReviveStatus()
{
    ShowReviveOffer(tranHeroReviveBtn, *bhvCountDown);
}

void MainCityPage::MsgOpenOrCloseDialog(const MsgEvent& event)
{
    // The order counts: a hidden page must not slide, and the offers are refreshed only when
    // SlideWithDialogs returns true.
    if (IsShow() && SlideWithDialogs(event))
        RefreshOffers();
}

void MainCityPage::MsgBuildingUpgradeFinished()
{
    // A finished building can open new features, so their buttons are updated along with the
    // upgrade badge.
    RefreshUnLockFunc();
    upgradeRedPoint->RefeshRedPoint({});
}

void MainCityPage::MsgMedalChanged()
{
    upgradeRedPoint->RefeshRedPoint({});
}

void MainCityPage::OnClickGotoFight()
{
    Game::uiMgr->GotoFight();
}

void MainCityPage::OnClickPVP()
{
    // Without a passed network check the page stays where it is and does not slide out.
    if (PVPPage::CheckNetwork())
        SlideOutAndShow(PageType::PVPPage, {false});
}

void MainCityPage::OnClickOccupy()
{
    // Level 3 itself is enough. At level 2 the player gets a tip that names the level needed.
    if (Game::user->GetBuildingData(BuildingType::MainBuilding).level >= kCastleModeLevel)
        Game::gameMgr->EnterOcupyBattle();
    else
        Game::uiMgr->ShowTips(Localization::Format("common_prompt_5", kCastleModeLevel));
}
