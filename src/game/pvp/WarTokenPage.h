#pragma once

#include "game/config/Rows.h"
#include "game/services/RechargeData.h"
#include "game/ui/BasePage.h"

class BhvCountDown;
class ButtonExpand;
class Image;
class LocalizationText;
class RecyclingScrollView;
class Routine;
class Text;

// The season pass: the track of levels that crowns fill, each with a free reward and one for owners of the pass.
class WarTokenPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Init() override;
    void Show(const Args& datas) override;
    void Hide() override;
    void OnNotification(const Args&) override { Refresh(); }
    void Tick(float dt) override;

    // Shows the first level whose free reward is open, and the crowns towards it. True when they are enough.
    static bool ShowProgress(Text& level, Text& crowns, Image& bar);

private:
    void Refresh();
    // Keeps the three tiles of the background under the list.
    void OnValueChangedCallBack(float position);
    void OnClickBuyToken();
    void OnClickClose();

    Ref<RecyclingScrollView> scrollView;
    Ref<Node> tranBgs;
    Ref<Node> tranOpenTag;
    Ref<Text> textTime;
    Ref<Text> textProgress;
    Ref<Text> textNum;
    Ref<Image> imgProgress;
    Ref<BhvCountDown> bhvCountDown;
    Ref<ButtonExpand> btnWarToken;

    // How many tiles the background has moved on.
    int curIndex = 0;
    float bgWidth = 0;
    std::vector<TokenRewardCfg> tokenRewardList;
};

// The dialog that sells the pass, and grants the bundle that comes with it.
class WarTokenBuyPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void HideAction(Action callBack) override { callBack(); }

private:
    void OnPaySuccess();
    void OnPayFailed() {}
    Routine DelayReward();
    void OnClickClose();

    Ref<Node> tranItems;
    Ref<LocalizationText> textDesc;
    Ref<ButtonExpand> btnBuy;

    GiftData rewardData;
};
