/*
 * Slides the corner buttons away and back, and opens the pages behind them. A page can take two
 * ways: a dialog is shown over the current page, while SlideOutAndShow waits for the buttons to
 * leave and then swaps the home page for the new one. SlideWithDialogs ties the same slides to the
 * opening and closing of dialogs.
 */
#include "game/home/HubPage.h"

#include "engine/scene/Binder.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/home/RedPointBase.h"
#include "game/home/StageTaskPage.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"
#include "game/ui/behaviours/BhvTweenFadeMove.h"

void HubPage::Bind(Binder& bind)
{
    BIND_REQUIRED(fadeMoveBottomLeft, fadeMoveBottomLeft1, fadeMoveBottomRight);
    BIND_HANDLERS(OnClickSetup, OnClickRecharge, OnClickTask, OnClickSoldiersUpgrade, OnClickRes, OnClickAriDrop);
}

void HubPage::ShowReviveOffer(Ref<Node> button, BhvCountDown& countDown)
{
    const SoldiersDataMgr& units = SoldiersDataMgr::Instance();
    button->SetActive(units.GetHeroDieCount() > 0);
    // Holds its own reference to the button, as it runs long after this call. The button needs a
    // RedPointBase on it.
    countDown.SetCountDownFinish([button] { button->Get<RedPointBase>()->RefeshRedPoint({}); });
    countDown.Init(units.GetShowHeroReviveCountDown());
}

void HubPage::OpenOtherDialogAction(Action onHidden)
{
    fadeMoveBottomLeft->HideAction();
    fadeMoveBottomLeft1->HideAction();
    // The three groups leave together, but only this one reports back, so onHidden runs once.
    fadeMoveBottomRight->HideAction(std::move(onHidden));
}

void HubPage::CloseOtherDialogAction()
{
    for (const auto& group : {fadeMoveBottomLeft, fadeMoveBottomLeft1, fadeMoveBottomRight})
        group->ShowAction();
}

bool HubPage::SlideWithDialogs(const MsgEvent& event)
{
    const bool hasOpened = event.datas.Get<bool>(0);
    // Closing one of two stacked dialogs leaves a count of 1: the buttons stay away and the result
    // is false.
    const bool wasTheLast = !hasOpened && Game::uiMgr->GetDialogShowCount() == 0;
    if (hasOpened)
        OpenOtherDialogAction();
    else if (wasTheLast)
        CloseOtherDialogAction();
    return wasTheLast;
}

void HubPage::OpenAndSlideOut(PageType dialog, Action onHidden)
{
    Game::uiMgr->ShowDialog(dialog);
    OpenOtherDialogAction(std::move(onHidden));
}

void HubPage::SlideOutAndShow(PageType page, const Args& pageDatas)
{
    // Asked for before the slide, so that loading can use that time.
    Game::uiMgr->Prefetch(page);
    // Page and arguments are captured by copy, because the caller's pageDatas may be gone when the
    // slide ends.
    OpenOtherDialogAction([page, pageDatas] {
        // A tap just before or after has set off for the map or the city, and the page would be left lying over it.
        if (Game::uiMgr->AreCloudsOut())
            return;
        Game::uiMgr->HidePage(PageType::HomePage);
        Game::uiMgr->ShowPage(page, pageDatas);
    });
}

void HubPage::OnClickSetup()
{
    Game::uiMgr->ShowDialog(PageType::SetupPage);
}

void HubPage::OnClickTask()
{
    Game::uiMgr->ShowDialog(PageType::StageTaskPage, {StageTaskPage::Param{Game::user->StageGroup()}});
}

void HubPage::OnClickSoldiersUpgrade()
{
    Game::uiMgr->ShowDialog(PageType::SoldiersUpdradePage);
}

void HubPage::OnClickRes()
{
    Game::uiMgr->ShowDialog(PageType::ResPage);
}

void HubPage::OnClickAriDrop()
{
    Game::uiMgr->ShowDialog(PageType::AirDropPage);
}
