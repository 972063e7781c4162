#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

class RewardItem;
class Text;

namespace castle {

NAMED_ENUM(StarRewardState, Locked, Unlocked, Collected);

// A reward for so many stars of a chapter. A tap claims it when it is due, and otherwise tells what it is.
class StarRewardItem : public Component {
public:
    void Bind(Binder& bind) override;

    // For a hero, `amount` is its unit id.
    void SetReward(int type, int amount, int chipId);
    void SetStarCount(int needed);
    void SetState(StarRewardState value);

    int cfgId = 0;

private:
    void OnClick();
    void Grant() const;

    Ref<RewardItem> rewardItem;
    Ref<Text> starCount;
    Ref<Node> claimGo;
    Ref<Node> lockedGo;
    Ref<Node> collectedGo;
    Ref<Node> progressGo;
    Ref<Node> grayGo;

    StarRewardState state = StarRewardState::Locked;
    std::string tipMsg;
};

} // namespace castle
