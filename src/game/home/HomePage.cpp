/*
 * Runs the home screen by passing work on: pageHelper handles the buttons, red points and ticks,
 * and homePageGuide handles the pointing hands. Show and Hide bring up and put away the parts
 * around the page and pair the registration for dialog messages. Opening the camp or revive dialog
 * switches the hands off, and a later dialog message brings them back.
 */
#include "game/home/HomePage.h"

#include "engine/scene/Binder.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/home/HomePageGuide.h"
#include "game/home/HomePageHelper.h"
#include "game/map/IslandManager.h"
#include "game/map/PlatformOption.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvTweenFadeMove.h"

REGISTER_COMPONENT(HomePage);

void HomePage::Bind(Binder& bind)
{
    HubPage::Bind(bind);
    BIND_REQUIRED(fadeMoveTopLeft, homePageGuide);
    BIND_HANDLERS(MsgOpenOrCloseDialog, OnClickSoldiersCamp, OnClickHeroRevive, OnClickGotoMainCity);
}

void HomePage::Init()
{
    pageHelper = Get<HomePageHelper>();
}

void HomePage::Show(const Args& datas)
{
    pageHelper->Show();
    fadeMoveTopLeft->ShowAction();
    CloseOtherDialogAction();
    pageHelper->RefreshRedPoint();
    // The first stage group is played without the top bar. Hide puts the bar away without asking
    // whether it was shown.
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
    // A notification without arguments becomes None and changes nothing.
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
    // Red points and hands are renewed just when SlideWithDialogs returns true; other dialog
    // messages leave them as they are.
    if (SlideWithDialogs(event)) {
        pageHelper->RefreshRedPoint();
        homePageGuide->ShowAction();
    }
}

void HomePage::OpenOverTheHands(PageType dialog)
{
    OpenAndSlideOut(dialog, [this] { homePageGuide->HideAction(); });
}

void HomePage::OnClickGotoMainCity()
{
    Game::uiMgr->GotoMainCity();
}
