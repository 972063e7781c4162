#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/map/IslandOrders.h"

class BhvCountDown;
class RedPointBase;
struct MsgEvent;

// The home page's moving parts: it hands taps on flags to the island menu, flies the air drop in, counts down to the
// next revival and refreshes the badges. Its strip of island buttons is a twin of that menu, which nothing opens.
class HomePageHelper : public Component {
public:
    void Bind(Binder& bind) override;

    void Show();
    void Hide();
    void Tick(float dt);
    void RefreshRedPoint();
    void HideAirDrop();
    void ShakeTaskButton();

    void ShowBtns(const MsgPlatformData& tapped);
    void HideAllBottomBtn(Action onHidden);

private:
    void OnCreate() override;
    void MsgClickPlatform(const MsgEvent& event);
    void MsgHeroRevive() { SetHeroReviveStatus(); }
    void ClickInvalidZone() { HideAllBottomBtn(nullptr); }

    void FlyAirDrop();
    void SetHeroReviveStatus();
    void SlideIn(int child, float x, float delay);
    void SetStripClickable(bool canClick);
    void OnClickMove();
    void OnClickInfo();
    void OnClickBattle();

    // Its children are Move, Info and Battle.
    Ref<Node> tranBottom;
    Ref<Node> tranTaskBtn;
    Ref<Node> tranAirDropBtn;
    Ref<Node> tranHeroReviveBtn;
    Ref<BhvCountDown> bhvCountDown;
    Ref<RedPointBase> infoRedPoint;
    // The crate, whose first child swings; and the markers of its flight, of which the first is where it lands.
    Ref<Node> tranFlyAirDrop;
    Ref<Node> flyPaths;
    std::vector<Ref<RedPointBase>> redPointList;

    std::optional<MsgPlatformData> msgData;
    std::vector<Ref<Node>> btnList;
    ShowBtnStatus btnStatus = ShowBtnStatus::None;
    // From its anchor, so that a resized window keeps it outside.
    Vec2 flyAirDropInitPos;
    Tween tweenFlyAirDrop;
};
