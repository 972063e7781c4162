#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/rules/PropType.h"

class Camera;
class FrameAnimator;
class Image;
class Text;

// The ship that brings a gift of gold and wood, four times in a run of the game, and waits for a tap.
class MainCityShip : public Component {
public:
    void Bind(Binder& bind) override;
    void Init();
    // Also while the city is hidden.
    void Tick(float dt);

private:
    void Show();
    void Hide() { node->SetActive(false); }
    void ShowRewardInfo();
    void Move(float toX, Action onArrived);
    void Idle();
    // The bubble leads the ship, on the side that it sails to, or lies behind it.
    void PlaceBubble(bool isAhead);
    void OnClickShip();
    void CollectRewards();

    // From the start, and then from each collection, to the next ship.
    static constexpr float intervalTimes[] = {300, 600, 900, 1800};
    static constexpr std::size_t maxRewardCount = std::size(intervalTimes);

    Ref<FrameAnimator> animator;
    // The bubble, and its slots.
    Ref<Node> tranRoot;
    std::vector<Ref<Image>> imgs;
    std::vector<Ref<Text>> texts;
    // The bubble's tail, towards the ship from either side.
    Ref<Node> tailBehind;
    Ref<Node> tailAhead;
    // The tap zone, over the ship and its bubble.
    Ref<Node> tranZone;
    float bubbleX = 0;
    float zoneX = 0;

    Tween moveTween;
    std::vector<RewardInfo> rewardInfos;
    Ref<Camera> gameCamera;
    bool isCanCollectRewards = true;
    // Until the next ship.
    float totalOnlineTime = 0;
    std::size_t getRewardIndex = 0;
};
