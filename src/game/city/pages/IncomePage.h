#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/BasePage.h"

class Image;
class RewardItem;

// A dialog that shows the idle income of the passed stage groups, and collects it: plainly, or doubled by a video.
class IncomePage : public BasePage {
public:
    void Bind(Binder& bind) override;

    // Of three backdrops for a group's number: every third group has the second, every fifth the third.
    static const Sprite& BackdropOf(int stageGroup, const std::vector<Sprite>& backdrops);

protected:
    explicit IncomePage(const char* videoPlacement) : placement(videoPlacement) {}

    // Anew, or as new counts that may pulse.
    void InitRewards();
    void ResetRewardCounts(bool pulses);
    virtual void CollectReward(int multiple) = 0;
    // False when there is nothing to collect.
    bool CollectFrom(Vec2 goldStart, Vec2 woodStart, int multiple);

    Ref<RewardItem> rewardLeftItem;
    Ref<RewardItem> rewardRightItem;
    Ref<Image> imgIcon;

private:
    void OnClickClose();
    void OnClickCollect() { CollectReward(1); }
    void OnClickVideo();

    const char* placement;
};
