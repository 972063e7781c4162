/*
 * Holds the controls that lie over the city and maps each message to a small refresh, so that a
 * change of one store or hero does not rebuild the whole page.
 */
#pragma once

#include "game/home/HubPage.h"

class HomeUpgradeRedPoint;
class Text;
class UnLockFunc;

// The buttons that lie over the city.
class MainCityPage : public HubPage {
public:
    void Bind(Binder& bind) override;
    // Replaces the inherited step with nothing; the page's setup is done in Bind and Show.
    void Init() override {}
    void Show(const Args& datas) override;
    void Hide() override;

private:
    void RefreshUnLockFunc();
    void RefreshOffers();
    void RefreshAirDrop();
    void SetHeroReviveStatus();

    void MsgOpenOrCloseDialog(const MsgEvent& event);
    void MsgBuildingUpgradeFinished();
    void MsgMedalChanged();
    void MsgHeroRevive() { SetHeroReviveStatus(); }
    // Gold and wood change separately, so either message checks the air drop button again.
    void MsgGoldChanged() { RefreshAirDrop(); }
    void MsgWoodChanged() { RefreshAirDrop(); }

    void OnClickGotoFight();
    void OnClickPVP();
    void OnClickSoldiersCamp() { OpenAndSlideOut(PageType::SoldiersCampPage); }
    void OnClickHeroRevive() { OpenAndSlideOut(PageType::HeroRevivePage); }
    void OnClickOccupy();

    Ref<Text> textStage;
    Ref<HomeUpgradeRedPoint> upgradeRedPoint;
    std::vector<Ref<UnLockFunc>> unLockFuncs;
    Ref<Node> tranAirDropBtn;
    // Handed to ShowReviveOffer together with the countdown below.
    Ref<Node> tranHeroReviveBtn;
    Ref<BhvCountDown> bhvCountDown;
    // How far the camera may go.
    Vec2 viewRectLeftBottom{-3, -1};
    Vec2 viewRectRightUp{3, 1};
};
