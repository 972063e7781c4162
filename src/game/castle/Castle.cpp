/*
 * Runs one castle: its units, level, owner and the pointer gestures on it. Tick drives growth,
 * decay, the tower and the upgrade timer, while OnTankEnter takes in arriving tanks and may hand
 * the castle over. Changes of count, level and owner go through SetCount, SetLevel and
 * UpdateOwnState, which keep the skin in step. Gestures are passed to GameController, except for
 * the double tap, which upgrades here.
 */
#include "game/castle/Castle.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "game/castle/AIController.h"
#include "game/castle/CastleSkin.h"
#include "game/castle/GameController.h"
#include "game/castle/Level.h"
#include "game/castle/PathMgr.h"
#include "game/castle/Tank.h"
#include "game/castle/TankMgr.h"
#include "game/castle/TowerAutoAttack.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(castle::Castle);

namespace castle {
namespace {

struct LevelRules {
    int upgradeCost;
    float upgradeSeconds;
    float secondsPerUnit;
};

// Row 0 is level 1. The last row has no upgrade cost or time, because CanLevelUp refuses at
// MaxLevel before it looks at the cost.
constexpr std::array<LevelRules, Castle::MaxLevel> kRules{
    {{5, 3, 1.75f}, {10, 4, 1.5f}, {15, 6, 1.25f}, {20, 7, 1}, {0, 0, 0.8f}}};

// Seconds for each unit above the capacity.
constexpr float DecreaseTime = 1;
constexpr float kDoubleTapSeconds = 0.75f;
constexpr int kHitsPerNeutralUnit = 2;

// Levels count from 1; one outside 1 to MaxLevel makes at() throw.
const LevelRules& RulesAt(int level)
{
    return kRules.at(level - 1);
}

} // namespace

bool AnyOwnedBy(const std::vector<Ref<Castle>>& castles, OwnState owner)
{
    return std::ranges::any_of(castles, [=](const Ref<Castle>& castle) { return castle->ownState == owner; });
}

void Castle::Bind(Binder& bind)
{
    BIND_REQUIRED(castleSkin, upgradeFlag, upgradingGroup);
    BIND_FIELDS(ownState, level, count, isAutoCreateTank, tankType, buildType, towerAutoAttack);
}

void Castle::OnStart()
{
    SetLevel(level);
    SetCount(count);
    UpdateOwnState(ownState);
    pathPoint = Get<PathPoint>();
    PathMgr::Instance->AddPoint(pathPoint);
    AIController::Instance->AddCastle(this);
    // Needs pathPoint set, since the search compares against it to avoid listing this castle as
    // its own neighbour.
    SearchConnectedCastle(pathPoint, nullptr);
}

// Walks on through points without a castle and stops at the first castle on each road. The point
// it came from is skipped so that it does not turn back, and a castle reached by two roads is
// listed once.
void Castle::SearchConnectedCastle(Ref<PathPoint> point, Ref<PathPoint> cameFrom)
{
    for (const Ref<PathPoint>& next : point->connectedPoints) {
        if (next == cameFrom || next == pathPoint)
            continue;
        if (!next->ownCastle)
            SearchConnectedCastle(next, point);
        else if (std::ranges::count(connectedCastles, next->ownCastle) == 0)
            connectedCastles.push_back(next->ownCastle);
    }
}

bool Castle::HasOwnStateInConnected(OwnState owner) const
{
    return AnyOwnedBy(connectedCastles, owner);
}

void Castle::SetCount(int value)
{
    count = value;
    castleSkin->SetTankCount(count);
}

void Castle::SetLevel(int value)
{
    level = value;
    OnLevelChange(level);
}

void Castle::OnLevelChange(int newLevel)
{
    castleSkin->SetLevel(newLevel);
    // The bar shows a share of the capacity, which has changed.
    castleSkin->SetTankCount(count);
    if (buildType == BuildType::Tower && towerAutoAttack)
        towerAutoAttack->UpdateLevel(newLevel);
}

void Castle::UpdateOwnState(OwnState owner)
{
    ownState = owner;
    castleSkin->SetOwnState(owner);
}

void Castle::SetIsSelected(bool isSelected)
{
    castleSkin->SetIsSelected(isSelected);
}

void Castle::Tick(float dt)
{
    upgradeFlag->SetActive(CanLevelUp() && ownState == OwnState::Our);
    upgradingGroup->SetActive(isUpgrading);
    if (towerAutoAttack)
        towerAutoAttack->Tick(dt);
    upgradeTimer.Advance(dt);
    // Growth stops at the capacity, but arriving tanks can push the count above it. At level 1, 10
    // units stay as they are, and 12 shrink back to 10.
    if (isAutoCreateTank && count < CapacityAt(level))
        Grow();
    if (count > CapacityAt(level))
        Decay();
}

// Growth and decay go by the real time, not by the level's step.
void Castle::Grow()
{
    accIncreaseTime += Time::Delta();
    if (const float interval = RulesAt(level).secondsPerUnit; accIncreaseTime > interval) {
        // Subtracting keeps the remainder for the next unit, where a reset to zero would slow the
        // growth a little each time. At most one unit is added per call.
        accIncreaseTime -= interval;
        SetCount(count + 1);
    }
}

void Castle::Decay()
{
    accDecreaseTime += Time::Delta();
    if (accDecreaseTime > DecreaseTime) {
        accDecreaseTime -= DecreaseTime;
        Lose(1);
    }
}

// Does not stop at zero: OnTankEnter reads a negative count as the fall of the castle.
void Castle::Lose(int units)
{
    SetCount(count - units);
    castleSkin->ShowTip(units);
}

bool Castle::CanLevelUp() const
{
    return level < MaxLevel && count >= RulesAt(level).upgradeCost && !isUpgrading;
}

void Castle::Upgrade()
{
    // The price is paid at the start and at the present level, which rises only when the timer
    // ends. From level 1 that is 5 units and 3 seconds.
    Lose(RulesAt(level).upgradeCost);
    isUpgrading = true;
    const auto finish = [this] {
        isUpgrading = false;
        SetLevel(level + 1);
        levelInst->OnUpgradeFinish(this);
    };
    // Runs on its own clock, so it moves only when Tick advances it.
    upgradeTimer = Tweens::Delay(this, RulesAt(level).upgradeSeconds, finish).SetClock(TweenClock::Own);
}

bool Castle::TrySendOutTank(Ref<Castle> target, int units)
{
    Log::Debug("TrySendOutTank");
    if (target.Get() == this)
        return false;
    const std::optional<Route> path = PathMgr::Instance->GetPath(pathPoint, target->pathPoint);
    // Half is rounded down: 5 units send 2, and a single unit sends none, so the order fails.
    const int sent = units == kHalf ? count / 2 : std::min(units, count);
    if (!path || sent <= 0)
        return false;
    Lose(sent);
    TankMgr::Instance->AddTanks(*path, ownState, target, sent, tankType);
    return true;
}

void Castle::OnTankEnter(Ref<Tank> tank)
{
    if (tank->ownState == ownState)
        SetCount(count + tank->Count);
    else
        TakeHit(tank->Count);
    // A count of exactly zero still holds. With 3 units against a tank of 5 the count becomes -2,
    // and the attacker takes over with 2.
    if (count < 0)
        FallTo(tank->ownState);
    TankMgr::Instance->RemoveTank(tank);
}

void Castle::TakeHit(int units)
{
    castleSkin->ShowAttackAnim();
    if (ownState != OwnState::None) {
        Lose(units);
    } else if (++noneCount == kHitsPerNeutralUnit) {
        noneCount = 0;
        Lose(1);
    }
}

void Castle::FallTo(OwnState attacker)
{
    if (ownState == OwnState::Our)
        ++levelInst->beOccupiedCount;
    // The units the attacker had left over become the new garrison.
    SetCount(-count);
    SetLevel(1);
    // Told before UpdateOwnState, while ownState still names the loser.
    levelInst->OnCastleOwnerChange(this, ownState, attacker);
    UpdateOwnState(attacker);
    // Otherwise the loser's upgrade would finish for the new owner. The units paid for it are not
    // given back.
    upgradeTimer.Kill();
    isUpgrading = false;
}

bool Castle::TakesOrders() const
{
    return levelInst && !levelInst->HasEnded();
}

void Castle::OnPress(const PointerEvent&)
{
    if (TakesOrders())
        GameController::Instance->TryAddArrowFrowCastle(this, false);
}

void Castle::OnRelease(const PointerEvent&)
{
    if (TakesOrders())
        GameController::Instance->CheckAndDealOperationAction();
}

void Castle::OnPressLost(const PointerEvent&)
{
    GameController::Instance->ClearAllArrow();
}

void Castle::OnFingerIn(const PointerEvent&)
{
    GameController::Instance->SetCurOverCastle(this);
}

void Castle::OnFingerOut(const PointerEvent&)
{
    // A castle joins the order when the finger leaves it, not when it enters, so the one where the
    // finger is let go serves as the target. This only adds to a drag already begun.
    GameController::Instance->TryAddArrowFrowCastle(this, true);
    GameController::Instance->SetCurOverCastle(nullptr);
}

void Castle::OnTap(const PointerEvent& event)
{
    if (ownState != OwnState::Our || !TakesOrders())
        return;
    // Taps at 1.0 and 1.5 seconds count as a double tap; at 1.0 and 1.75 they do not, as the gap
    // must be below the limit.
    if (lastTimeClick && event.time - *lastTimeClick < kDoubleTapSeconds && CanLevelUp()) {
        Upgrade();
        levelInst->OnClickUpgrade(this);
    }
    lastTimeClick = event.time;
}

} // namespace castle
