#pragma once

#include "game/ui/BasePage.h"
#include "game/ui/PageType.h"

class BhvTweenFadeMove;
class HomePageGuide;
class HomePageHelper;
struct MsgEvent;

// The buttons that lie over the map. The lower ones slide away while a dialog is open.
class HomePage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Init() override;
    void Show(const Args& datas) override;
    void Hide() override;
    void OnNotification(const Args& datas) override;
    void Tick(float dt) override;

private:
    void MsgOpenOrCloseDialog(const MsgEvent& event);
    void OpenOtherDialogAction(Action onHidden = {});
    void CloseOtherDialogAction();
    void OpenOverTheHands(PageType dialog);

    void OnClickSetup();
    void OnClickRecharge();
    void OnClickTask();
    void OnClickSoldiersCamp() { OpenOverTheHands(PageType::SoldiersCampPage); }
    void OnClickSoldiersUpgrade();
    void OnClickRes();
    void OnClickHeroRevive() { OpenOverTheHands(PageType::HeroRevivePage); }
    void OnClickAriDrop();
    void OnClickGotoMainCity();

    Ref<BhvTweenFadeMove> fadeMoveTopLeft;
    Ref<BhvTweenFadeMove> fadeMoveBottomLeft;
    Ref<BhvTweenFadeMove> fadeMoveBottomLeft1;
    Ref<BhvTweenFadeMove> fadeMoveBottomRight;
    Ref<HomePageGuide> homePageGuide;
    Ref<HomePageHelper> pageHelper;
};
