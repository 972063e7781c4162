/*
 * Counts down to the next gift, sails a ship in with it, pays on a tap and sails the ship off.
 * Tick calls Show when the wait is over; a tap collects the rewards, which also sets the next
 * wait, and the end of the way out hides the node. The node's own active flag tells whether a ship
 * is out, so the next one cannot start before the last is hidden. Init has to come first, as it
 * records the offsets that PlaceBubble mirrors.
 */
#include "game/city/MainCityShip.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MainCityDataMgr.h"
#include "game/frame/Utils.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/fx/Payout.h"
#include "game/rules/GlobalScreens.h"

#include <cmath>

REGISTER_COMPONENT(MainCityShip);

namespace {

constexpr Vec2 kEntry{10, 4};
constexpr float kExitX = -10;
constexpr float kSecondsPerUnit = 2;

} // namespace

void MainCityShip::Bind(Binder& bind)
{
    BIND_REQUIRED(animator, tranRoot, imgs, texts);
    BIND_FIELDS(tailBehind, tailAhead, tranZone);
    BIND_HANDLERS(OnClickShip);
}

void MainCityShip::Init()
{
    gameCamera = Camera::Main();
    bubbleX = tranRoot->LocalPosition().x;
    zoneX = tranZone ? tranZone->LocalPosition().x : 0;
    getRewardIndex = 0;
    totalOnlineTime = intervalTimes[0];
}

void MainCityShip::Tick(float dt)
{
    if (getRewardIndex >= maxRewardCount)
        return;
    totalOnlineTime -= dt;
    // The time goes on falling below 0 while a ship waits for its tap, which does no harm, as
    // CollectRewards sets it anew.
    if (totalOnlineTime <= 0 && !node->IsActiveItself())
        Show();
}

void MainCityShip::Show()
{
    ShowRewardInfo();
    node->SetActive(true);
    node->SetLocalPosition(kEntry);
    tranRoot->SetActive(true);
    isCanCollectRewards = true;
    // Behind a ship that comes in at the screen's edge, the bubble would stay cut by it until the ship lies at anchor.
    PlaceBubble(true);
    Move(0, [this] { PlaceBubble(false); });
}

void MainCityShip::ShowRewardInfo()
{
    rewardInfos = MainCityDataMgr::Instance().GetShipRewards();
    for (std::size_t i = 0; i < imgs.size(); ++i) {
        const bool isUsed = i < rewardInfos.size();
        imgs[i]->node->SetActive(isUsed);
        // There must be a text for each image, or at() throws. Slots without a reward are switched
        // off and emptied.
        texts.at(i)->SetText(isUsed ? "x" + Utils::FormatUnit(rewardInfos[i].RewardCount) : "");
        if (isUsed) {
            imgs[i]->SetSprite(Global::GetPropIcon(rewardInfos[i].RewardType, PropIconType::Shop));
            imgs[i]->SetNativeSize();
        }
    }
}

// It may set out during a fight, and must go on sailing after it.
void MainCityShip::Move(float toX, Action onArrived)
{
    // A tap may come while the ship is still sailing in; the old tween would go on pulling at the
    // same x.
    moveTween.Kill();
    // The time grows with the distance, at 2 seconds a unit: from 10 to 0 takes 20 seconds, and a
    // ship tapped at 4 needs 28 to reach -10.
    moveTween = Tweens::ToLocalX(node, toX, std::abs(node->Position().x - toX) * kSecondsPerUnit)
                    .SetEasing(Ease::Linear)
                    .SetClock(TweenClock::Frame)
                    .OnDone([this, onArrived] {
                        Idle();
                        onArrived();
                    });
    animator->Play("move");
}

void MainCityShip::PlaceBubble(bool isAhead)
{
    // Only the sign changes: a bubble that rests at 1.5 goes to -1.5 when it leads.
    tranRoot->SetLocalPosition({isAhead ? -bubbleX : bubbleX, tranRoot->LocalPosition().y});
    if (tranZone)
        tranZone->SetLocalPosition({isAhead ? -zoneX : zoneX, tranZone->LocalPosition().y});
    if (tailBehind && tailAhead) {
        tailBehind->SetActive(!isAhead);
        tailAhead->SetActive(isAhead);
    }
}

void MainCityShip::Idle()
{
    moveTween.Kill();
    animator->Play("idel");
}

void MainCityShip::OnClickShip()
{
    // The ship stays active on its way out, and a second tap must not pay again.
    if (!isCanCollectRewards)
        return;
    CollectRewards();
    tranRoot->SetActive(false);
    Move(kExitX, [this] { Hide(); });
}

void MainCityShip::CollectRewards()
{
    isCanCollectRewards = false;
    for (std::size_t i = 0; i < std::min(rewardInfos.size(), imgs.size()); ++i) {
        const RewardInfo reward = rewardInfos[i];
        FlyEffectMgr::Instance()->FlyEffectToTopBar(reward.RewardType,
                                                    gameCamera->WorldToScreen(imgs[i]->node->Position()),
                                                    Payout(reward.RewardType, reward.RewardCount));
    }
    ++getRewardIndex;
    // After the first collection the index is 1 and the wait 600 seconds. After the fourth it is
    // 4, past the table's end, so the table is not read and Tick stops counting.
    totalOnlineTime = getRewardIndex < maxRewardCount ? intervalTimes[getRewardIndex] : 0;
}
