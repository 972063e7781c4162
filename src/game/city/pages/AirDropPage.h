#pragma once

#include "game/data/Credit.h"
#include "game/rules/PropType.h"
#include "game/ui/BasePage.h"

class ButtonExpand;
class RewardItem;
class Text;

// A crate of gold and wood for an army that cannot be paid for, in return for diamonds or a video.
class AirDropPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Tick(float dt) override;

private:
    void ColloctReward(int times, Credit credit);
    void LogPurchase(const std::string& means) const;

    void OnClickClose();
    void OnClickDiamond();
    void OnClickVideo();

    // Of the video's reward.
    static constexpr int multiple = 1;

    // The wood is on the left.
    Ref<RewardItem> leftItem;
    Ref<RewardItem> rightItem;
    Ref<Text> textDiamond;
    Ref<ButtonExpand> btnDiamond;
    Ref<ButtonExpand> btnVideo;

    int spendDiamond = 10;
    // Gold, then wood.
    std::vector<RewardInfo> rewardInfos;
    bool hasLanded = false;
};
