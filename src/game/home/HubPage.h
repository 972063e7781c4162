#pragma once

#include "game/ui/BasePage.h"
#include "game/ui/PageType.h"

class BhvCountDown;
class BhvTweenFadeMove;
struct MsgEvent;

// What the map's page and the city's have in common: three groups of buttons in the lower corners, which slide away
// while something else is open.
class HubPage : public BasePage {
public:
    void Bind(Binder& bind) override;

    // Shows the button while a hero is dead. Its badge is asked again when the countdown ends.
    static void ShowReviveOffer(Ref<Node> button, BhvCountDown& countDown);

protected:
    void OpenOtherDialogAction(Action onHidden = {});
    void CloseOtherDialogAction();
    // For MsgOpenOrCloseDialog. True when the last dialog has closed.
    bool SlideWithDialogs(const MsgEvent& event);
    void OpenAndSlideOut(PageType dialog, Action onHidden = {});
    void SlideOutAndShow(PageType page, const Args& pageDatas);

private:
    void OnClickSetup();
    void OnClickRecharge() { SlideOutAndShow(PageType::RechargePage, {0}); }
    void OnClickTask();
    void OnClickSoldiersUpgrade();
    void OnClickRes();
    void OnClickAriDrop();

    Ref<BhvTweenFadeMove> fadeMoveBottomLeft;
    Ref<BhvTweenFadeMove> fadeMoveBottomLeft1;
    Ref<BhvTweenFadeMove> fadeMoveBottomRight;
};
