/*
 * Declares the home page on top of HubPage, with separate helpers for its buttons and its hands.
 */
#pragma once

#include "game/home/HubPage.h"

class HomePageGuide;
class HomePageHelper;

// The buttons that lie over the map.
class HomePage : public HubPage {
public:
    void Bind(Binder& bind) override;
    void Init() override;
    void Show(const Args& datas) override;
    void Hide() override;
    void OnNotification(const Args& datas) override;
    void Tick(float dt) override;

private:
    void MsgOpenOrCloseDialog(const MsgEvent& event);
    // Both dialogs below go through this, so that homePageGuide is switched off when they open.
    void OpenOverTheHands(PageType dialog);

    void OnClickSoldiersCamp() { OpenOverTheHands(PageType::SoldiersCampPage); }
    void OnClickHeroRevive() { OpenOverTheHands(PageType::HeroRevivePage); }
    void OnClickGotoMainCity();

    Ref<BhvTweenFadeMove> fadeMoveTopLeft;
    Ref<HomePageGuide> homePageGuide;
    // Set in Init, not in Bind; Show, Hide and Tick use it unchecked, so Init must come first.
    Ref<HomePageHelper> pageHelper;
};
