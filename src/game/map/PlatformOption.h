#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/map/IslandOrders.h"

class Image;
class RedPointBase;

// The buttons that pop out below a tapped flag: Info, Move, or Info and Battle.
class PlatformOption : public Component {
public:
    void Bind(Binder& bind) override;

    // Opens for that island, or folds when it is open for it already.
    void SetMsgPlatformData(const MsgPlatformData& tapped);
    void Show() { node->SetActive(true); }
    void Hide();
    void HideAction();
    ShowBtnStatus GetBtnStatus() const { return IslandOrders::StatusOf(msgData); }

private:
    void ShowBtns();
    void ChooseButtons();
    void StopTweens();
    void SetIsCanClickBtn(bool canClick);
    void Animate(Ref<Node> button, float toY, float seconds, float toAlpha);

    void OnClickHide() { HideAction(); }
    void OnClickInfo();
    void OnClickMove();
    void OnClickBattle();

    // Its children from the second on are the buttons.
    Ref<Node> tranBottom;
    Ref<RedPointBase> infoRedPoint;
    Ref<Node> tranBtnInfo;
    Ref<Node> tranBtnMove;
    Ref<Node> tranBtnBattle;
    Ref<Image> imgBg;
    // For one button, for two, and so on.
    std::vector<Sprite> spBgList;

    float spacing = 0;
    std::vector<Ref<Node>> showBtnList;
    std::vector<Tween> tweens;
    ShowBtnStatus btnStatus = ShowBtnStatus::None;
    std::optional<MsgPlatformData> msgData;
};
