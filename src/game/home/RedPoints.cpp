/*
 * Decides for each kind of badge whether its dot shows. Most rules are a single SetIsShow over the
 * user's data, asked again when one of the kind's messages arrives. The base class only subscribes
 * on start, so a kind that must be right from the outset refreshes itself there as well. Two kinds
 * remember what they were last asked about, and one also checks on a timer.
 */
#include "game/home/RedPoints.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/city/StageGroupDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgEventDefine.h"
#include "game/frame/Utils.h"
#include "game/map/Platform.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/PropType.h"
#include "game/services/DailyRewardDataMgr.h"
#include "game/services/PlatformManager.h"

REGISTER_COMPONENT(HeroReviveRedPoint);
REGISTER_COMPONENT(HomeBattleInfoRedPoint);
REGISTER_COMPONENT(BattleInfoItemRedPoint);
REGISTER_COMPONENT(HomeCampRedPoint);
REGISTER_COMPONENT(HomeDailyRewardRedPoint);
REGISTER_COMPONENT(HomeRechargeRedPoint);
REGISTER_COMPONENT(HomeResRedPoint);
REGISTER_COMPONENT(HomeUpgradeRedPoint);
REGISTER_COMPONENT(CommonRedPoint);

using namespace MsgEventDefine;

namespace {

constexpr int kFirstGroupWithFullCampBadge = 7;
constexpr int kLastGroupWithoutVideoBadge = 3;
constexpr int kPlentyOfDiamonds = 100;
constexpr float kIncomeCheckSeconds = 30;

bool IsAnyNew(const std::vector<int>& ids)
{
    return std::ranges::any_of(ids, [](int id) { return Game::user->IsNewSoldiersOrHero(id); });
}

} // namespace

std::vector<const char*> HeroReviveRedPoint::Messages() const
{
    return {MsgHeroRevive};
}

void HeroReviveRedPoint::OnStart()
{
    RedPointBase::OnStart();
    // The base has only subscribed; without this the dot would keep its scene state until the
    // first message.
    RefeshRedPoint({});
}

void HeroReviveRedPoint::RefeshRedPoint(const Args&)
{
    SetIsShow(SoldiersDataMgr::Instance().IsCanFreeReviveHero());
}

std::vector<const char*> HomeBattleInfoRedPoint::Messages() const
{
    return {MsgRefreshNewEnemy};
}

void HomeBattleInfoRedPoint::OnMessage()
{
    // The default would pass empty datas, which hides this badge, so the remembered island is
    // handed back in.
    RefeshRedPoint(clickPlatform ? Args{clickPlatform} : Args{});
}

void HomeBattleInfoRedPoint::RefeshRedPoint(const Args& datas)
{
    if (datas.IsEmpty()) {
        // Leaves clickPlatform alone, so a later message can light the dot again for the last
        // island.
        SetIsShow(false);
        return;
    }
    clickPlatform = datas.Get<Ref<Platform>>(0);
    const auto isUnmet = [](int id) {
        return BattleUnitTypeOf(id) != BattleUnitType::Box && Game::user->IsNewEnemy(id);
    };
    // Stays dark throughout stage group 1. After that a single unmet kind is enough, boxes not
    // counted.
    SetIsShow(Game::user->StageGroup() != 1 &&
              std::ranges::any_of(clickPlatform->GetSummarySoliders().Keys(), isUnmet));
}

std::vector<const char*> BattleInfoItemRedPoint::Messages() const
{
    return {MsgRefreshNewEnemy};
}

// Without an id it looks at the last one again.
void BattleInfoItemRedPoint::RefeshRedPoint(const Args& datas)
{
    if (!datas.IsEmpty())
        id = datas.Get<int>(0);
    const BattleUnitType type = BattleUnitTypeOf(id);
    // An id of 0 means that none has been given yet. Soldiers and heroes never light this dot.
    SetIsShow(id != 0 && type != BattleUnitType::Soldiers && type != BattleUnitType::Hero &&
              Game::user->IsNewEnemy(id));
}

std::vector<const char*> HomeCampRedPoint::Messages() const
{
    return {MsgUnLockSoldiersOrHero, MsgRemoveNewSoldiersOrHeroTag};
}

void HomeCampRedPoint::RefeshRedPoint(const Args&)
{
    const User& user = *Game::user;
    // New soldiers count in any group. The population counts from group 7 on, and any difference
    // from the limit will do: 18 of 20 shows the dot in group 7 but not in group 6.
    SetIsShow(IsAnyNew(user.GetUnLockSoldiers()) || (user.StageGroup() >= kFirstGroupWithFullCampBadge &&
                                                     user.GetPopulationCount(true) != Global::GetPopulationLimit()));
}

void HomeDailyRewardRedPoint::Bind(Binder& bind)
{
    // The base binds the dot and the message handlers, so it cannot be left out.
    RedPointBase::Bind(bind);
    BIND_FIELDS(dailyPageType);
}

std::vector<const char*> HomeDailyRewardRedPoint::Messages() const
{
    return {MsgDiamondChanged, MsgWatchVideoAdComplete};
}

void HomeDailyRewardRedPoint::OnStart()
{
    // The other types never subscribe, and their refresh returns early, leaving the dot as it was.
    if (dailyPageType == DailyPageType::Diamond)
        RedPointBase::OnStart();
}

void HomeDailyRewardRedPoint::RefeshRedPoint(const Args&)
{
    if (dailyPageType != DailyPageType::Diamond)
        return;
    // All four must hold: rewards left to claim, a video loaded, at most 99 diamonds, and stage
    // group 4 or later.
    SetIsShow(DailyRewardDataMgr::Instance().GetAlreadyGetRewardCount(PropType::Diamond) <
                  DailyRewardDataMgr::maxGetRewardMaxCount &&
              Game::platMgr->IsLoaded() && Game::user->Diamond() < kPlentyOfDiamonds &&
              Game::user->StageGroup() > kLastGroupWithoutVideoBadge);
}

// Has no messages, so it changes only when somebody calls it.
void HomeRechargeRedPoint::RefeshRedPoint(const Args&)
{
    SetIsShow(!Game::user->GetRechargeDailyData().isBuyFree);
}

std::vector<const char*> HomeResRedPoint::Messages() const
{
    return {MsgGetResReward};
}

void HomeResRedPoint::OnStart()
{
    CheckShow();
    RedPointBase::OnStart();
}

void HomeResRedPoint::Update()
{
    totalTime += Time::Delta();
    // Income fills up with time alone and no message tells of it, hence the check about every 30
    // seconds.
    if (totalTime > kIncomeCheckSeconds) {
        CheckShow();
        totalTime = 0;
    }
}

void HomeResRedPoint::CheckShow()
{
    bool isFull = false;
    // Milliseconds since the last collection become seconds, so 90,000 gives 90. One group past
    // the limit is enough; exactly at the limit is not.
    for (const auto& [group, collectedAt] : Game::user->ResRewardInfo())
        isFull = isFull || Math::ToInt(static_cast<float>(Utils::GetSystemTimeMS() - collectedAt) * 0.001f) >
                               StageGroupDataMgr::maxSecond;
    SetIsShow(isFull);
}

std::vector<const char*> HomeUpgradeRedPoint::Messages() const
{
    // Besides levels and unlocks these cover gold, wood and chips, since a change in any of them
    // can make an upgrade affordable.
    return {MsgUpgradeSoldiersOrHero, MsgUnLockSoldiersOrHero, MsgRemoveNewSoldiersOrHeroTag,
            MsgGoldChanged,           MsgWoodChanged,          MsgChipChanged};
}

void HomeUpgradeRedPoint::OnStart()
{
    RedPointBase::OnStart();
    RefeshRedPoint({});
}

void HomeUpgradeRedPoint::RefeshRedPoint(const Args&)
{
    // Only new heroes count here. New soldiers light the camp's badge instead.
    SetIsShow(std::ranges::any_of(Game::user->GetUnLockSoldiersAndHero(), Global::IsCanUpgradeSoldiersOrHero) ||
              IsAnyNew(Game::user->GetUnLockHero()));
}
