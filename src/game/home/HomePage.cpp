#include "game/home/HomePage.h"

#include "engine/scene/Binder.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/home/HomePageGuide.h"
#include "game/home/HomePageHelper.h"
#include "game/home/StageTaskPage.h"
#include "game/map/IslandManager.h"
#include "game/map/PlatformOption.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvTweenFadeMove.h"

REGISTER_COMPONENT(HomePage);

void HomePage::Bind(Binder& bind)
{
    BIND_REQUIRED(fadeMoveTopLeft, fadeMoveBottomLeft, fadeMoveBottomLeft1, fadeMoveBottomRight, homePageGuide);
    BIND_HANDLERS(MsgOpenOrCloseDialog, OnClickSetup, OnClickRecharge, OnClickTask, OnClickSoldiersCamp,
                  OnClickSoldiersUpgrade, OnClickRes, OnClickHeroRevive, OnClickAriDrop, OnClickGotoMainCity);
}

void HomePage::Init()
{
    pageHelper = GetComponent<HomePageHelper>();
}

void HomePage::Show(const Args& datas)
{
    pageHelper->Show();
    fadeMoveTopLeft->ShowAction();
    CloseOtherDialogAction();
    pageHelper->RefreshRedPoint();
    if (Game::user->StageGroup() > 1)
        Game::uiMgr->ShowPage(PageType::TopBarPage);
    Game::msgCenter->PostMessage(MsgEventDefine::MsgUpdateStage);
    Game::msgCenter->AddMessage(this, MsgEventDefine::MsgOpenOrCloseDialog);
    BasePage::Show(datas);
}

void HomePage::Hide()
{
    pageHelper->Hide();
    Game::islandMgr->platformOption->Hide();
    Game::uiMgr->HidePage(PageType::TopBarPage);
    Game::msgCenter->RemoveMessage(this, MsgEventDefine::MsgOpenOrCloseDialog);
    BasePage::Hide();
}

void HomePage::OnNotification(const Args& datas)
{
    const UINotifyType type = datas.IsEmpty() ? UINotifyType::None : datas.Get<UINotifyType>(0);
    if (type == UINotifyType::HomeHideAirDropBtn)
        pageHelper->HideAirDrop();
    else if (type == UINotifyType::HomeTaskAction)
        pageHelper->ShakeTaskButton();
}

void HomePage::Tick(float dt)
{
    pageHelper->Tick(dt);
}

void HomePage::MsgOpenOrCloseDialog(const MsgEvent& event)
{
    if (event.datas.Get<bool>(0)) {
        OpenOtherDialogAction();
    } else if (Game::uiMgr->GetDialogShowCount() == 0) {
        CloseOtherDialogAction();
        pageHelper->RefreshRedPoint();
        homePageGuide->ShowAction();
    }
}

void HomePage::OpenOtherDialogAction(Action onHidden)
{
    fadeMoveBottomLeft->HideAction();
    fadeMoveBottomLeft1->HideAction();
    fadeMoveBottomRight->HideAction(std::move(onHidden));
}

void HomePage::CloseOtherDialogAction()
{
    for (const auto& group : {fadeMoveBottomLeft, fadeMoveBottomLeft1, fadeMoveBottomRight})
        group->ShowAction();
}

void HomePage::OpenOverTheHands(PageType dialog)
{
    Game::uiMgr->ShowDialog(dialog);
    OpenOtherDialogAction([this] { homePageGuide->HideAction(); });
}

void HomePage::OnClickRecharge()
{
    OpenOtherDialogAction([] {
        Game::uiMgr->HidePage(PageType::HomePage);
        Game::uiMgr->ShowPage(PageType::RechargePage, {0});
    });
}

void HomePage::OnClickSetup()
{
    Game::uiMgr->ShowDialog(PageType::SetupPage);
}

void HomePage::OnClickTask()
{
    Game::uiMgr->ShowDialog(PageType::StageTaskPage, {StageTaskPage::Param{Game::user->StageGroup()}});
}

void HomePage::OnClickSoldiersUpgrade()
{
    Game::uiMgr->ShowDialog(PageType::SoldiersUpdradePage);
}

void HomePage::OnClickRes()
{
    Game::uiMgr->ShowDialog(PageType::ResPage);
}

void HomePage::OnClickAriDrop()
{
    Game::uiMgr->ShowDialog(PageType::AirDropPage);
}

void HomePage::OnClickGotoMainCity()
{
    Game::uiMgr->GotoMainCity();
}
