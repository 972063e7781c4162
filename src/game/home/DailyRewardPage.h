#pragma once

#include "game/ui/BasePage.h"

class BhvCountDown;
class ButtonExpand;
class RewardItem;
class Text;

// The dialog that pays gold, wood or diamonds for a video, a few times a day.
class DailyRewardPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: the PropType.
    void Show(const Args& datas) override;
    void Tick(float dt) override;

private:
    void ShowReward();
    void ShowWatchCount();
    void OnClickClose();
    void OnClickVideo();
    void OnVideoWatched();

    Ref<RewardItem> item;
    Ref<BhvCountDown> countDownTime;
    Ref<Text> textDesc;
    Ref<Text> textTitle;
    // Its children are the pictures of gold, wood and diamonds.
    Ref<Node> tranIcons;
    Ref<ButtonExpand> btnVideo;

    int propId = 0;
    int rewardCount = 0;
    int watchTVCount = 0;
};
