/*
 * Shows the idle income and pays it out, plainly or multiplied. StageGroupDataMgr holds the
 * amounts, and the reward items only display them. Both ways of collecting end in the derived
 * page's CollectReward, which can choose where the flights start and leave the payout to
 * CollectFrom.
 */
#include "game/city/pages/IncomePage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/army/RewardItem.h"
#include "game/city/StageGroupDataMgr.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/Payout.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/PlatformManager.h"
#include "game/ui/UIManager.h"

void IncomePage::Bind(Binder& bind)
{
    BIND_REQUIRED(rewardLeftItem, rewardRightItem, imgIcon);
    BIND_HANDLERS(OnClickClose, OnClickCollect, OnClickVideo);
}

const Sprite& IncomePage::BackdropOf(int stageGroup, const std::vector<Sprite>& backdrops)
{
    // Three is tested before five, so group 15 takes the second backdrop, group 10 the third and
    // group 7 the first.
    return backdrops.at(stageGroup % 3 == 0 ? 1 : stageGroup % 5 == 0 ? 2 : 0);
}

void IncomePage::InitRewards()
{
    const auto [gold, wood] = StageGroupDataMgr::Instance().GetAllStageGroupReward();
    rewardLeftItem->InitRewardItem(PropType::Gold, gold, false);
    rewardRightItem->InitRewardItem(PropType::Wood, wood, false);
}

void IncomePage::ResetRewardCounts(bool pulses)
{
    const auto [gold, wood] = StageGroupDataMgr::Instance().GetAllStageGroupReward();
    rewardLeftItem->ResetCount(gold, pulses);
    rewardRightItem->ResetCount(wood, pulses);
}

bool IncomePage::CollectFrom(Vec2 goldStart, Vec2 woodStart, int multiple)
{
    // A collection leaves the count at 0, so a second tap before the count rises again pays
    // nothing.
    if (rewardLeftItem->RewardCount() <= 0)
        return false;
    // Read before the manager is told to collect below. The payout follows these amounts, not the
    // counts on screen.
    const auto [gold, wood] = StageGroupDataMgr::Instance().GetAllStageGroupReward();
    FlyEffectMgr::Instance()->FlyEffectToTopBar(PropType::Gold, goldStart,
                                                Payout(PropType::Gold, std::int64_t{gold} * multiple));
    FlyEffectMgr::Instance()->FlyEffectToTopBar(PropType::Wood, woodStart,
                                                Payout(PropType::Wood, std::int64_t{wood} * multiple));
    StageGroupDataMgr::Instance().CollectStageGroupReward();
    rewardLeftItem->ResetCount(0, false);
    rewardRightItem->ResetCount(0, false);
    Game::msgCenter->PostMessage(MsgEventDefine::MsgGetResReward);
    AnalyticsMgr::LogEvent("levy_collect", "type", multiple);
    return true;
}

void IncomePage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void IncomePage::OnClickVideo()
{
    // The video ends after this method has returned, so the callback holds the page through a Ref
    // instead of a bare pointer.
    Game::platMgr->ShowVideoAd(placement, [self = Ref(this)](int) { self->CollectReward(2); });
}
