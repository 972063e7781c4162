// A unit's state machine, and its walking.

#include "game/battle/BattleUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnitView.h"
#include "game/battle/Door.h"
#include "game/battle/skills/SkillBase.h"
#include "game/frame/Game.h"
#include "game/fx/FrameAnimator.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/Tools.h"

#include <cmath>

namespace {

constexpr float kBirthSeconds = 0.5f;
constexpr float kShortestPatrolRest = 0.1f;
constexpr float kLongestPatrolRest = 2;
// How long a unit walks with its back to its target before it thinks again.
constexpr float kWrongWaySeconds = 0.1f;
// Two duellists whose cool-downs are closer than the first get the second between them.
constexpr float kDuelInStepSeconds = 0.49f;
// Must not drop below kDuelInStepSeconds, or the second duellist to enter Attack would find the
// pair in step and stagger it again.
constexpr float kDuelHeadStartSeconds = 0.5f;

} // namespace

// A dead, frozen, dizzy or petrified unit skips the whole step, so its clip, its skill and its
// walk all stand still together. The state is read after TickSkill, so a unit whose skill starts
// in this step no longer walks or strikes in it.
void BattleUnit::Tick(float dt)
{
    if (!IsAlive() || isFrozen || isDizzy || isStone)
        return;
    if (!unitView) {
        Log::Error("unit已经销毁" + ToText(myNumId));
        return;
    }
    unitView->animator->Tick(dt);
    if (skill)
        TickSkill(dt);

    switch (unitState) {
    case BattleUnitState::None:
    case BattleUnitState::Idle:
    case BattleUnitState::Skill:
    case BattleUnitState::Born:
        break;
    case BattleUnitState::Move:
    case BattleUnitState::Patrol:
        Move(dt);
        break;
    case BattleUnitState::Attack:
        TickAttackState(dt);
        break;
    case BattleUnitState::Embattle:
        Log::Error("Unit State Not Deal ==>" + NameOf(unitState));
        break;
    }
}

void BattleUnit::TickSkill(float dt)
{
    // In battle the skill waits until the door is broken; outside battle only a skill that allows
    // it runs at all.
    if (isInBattleState ? !Game::battleMgr->IsDoorBroken() : !skill->CanReleaseOutBattle())
        return;
    skill->Tick(dt);
    // A skill that is being released still gets its ticks above, but can't be triggered a second
    // time.
    if (unitState == BattleUnitState::Skill)
        return;
    // A timed skill starts by itself anywhere that it may tick, while a hand-operated one does so
    // only in battle.
    if (skill->CanReleaseSkill(SkillTriggerType::Time) ||
        (isInBattleState && skill->CanReleaseSkill(SkillTriggerType::HandOperation)))
        SwitchToState(BattleUnitState::Skill);
}

void BattleUnit::SwitchToState(BattleUnitState state)
{
    // The new state is stored before its entry code runs, so that code already sees it. Entering
    // the current state again does nothing, which keeps a repeated order to walk from starting the
    // clip over.
    if (std::exchange(unitState, state) == state)
        return;
    switch (state) {
    case BattleUnitState::None:
        break;
    case BattleUnitState::Idle:
    case BattleUnitState::Born:
        unitView->PlayIdel();
        break;
    case BattleUnitState::Move:
    case BattleUnitState::Patrol:
    case BattleUnitState::Embattle:
        unitView->PlayMove();
        break;
    case BattleUnitState::Attack:
        EnterAttackState();
        break;
    case BattleUnitState::Skill:
        EnterSkillState();
        break;
    }
}

void BattleUnit::EnterAttackState()
{
    unitView->PlayIdel();
    SetPosition(Position());
    if (!HasValidAttackTarget())
        return;
    TurnToward(attackTarget->Position());
    // Only a pair that aim at each other is staggered; a unit that strikes someone busy with a
    // third keeps its cool-down.
    if (attackTarget->attackTarget.Get() == this)
        StaggerDuel();
}

// Two equals who struck in the same step would always fall together.
void BattleUnit::StaggerDuel()
{
    // Cool-downs of 1.2 and 1.0 are 0.2 apart, so they become 0.5 and 0. That gap is no longer
    // below 0.49, so the opponent's own entry into Attack leaves the pair as it is.
    if (std::abs(attackCDAcc - attackTarget->attackCDAcc) >= kDuelInStepSeconds)
        return;
    // With isMyFirst true, a player's unit that runs this takes the head start and an enemy's unit
    // gives it away; with it false, the other way round. The flip below makes the next duel go the
    // other way.
    const bool strikesFirst = isMyFirst == isPlayer;
    attackCDAcc = strikesFirst ? kDuelHeadStartSeconds : 0;
    attackTarget->attackCDAcc = strikesFirst ? 0 : kDuelHeadStartSeconds;
    isMyFirst = !isMyFirst;
}

void BattleUnit::EnterSkillState()
{
    skill->OnStartPrepareSkill();
    skill->IsInReleaseState = true;
    // Clears what an earlier release left behind. It comes after OnStartPrepareSkill, so a handler
    // set in there would be lost. The clip's end looks the handler up only when it comes, so one
    // that is set during the skill is still called.
    skill->OnSkillAnimationEnd = nullptr;
    unitView->PlaySkill([this] { skill->OnSkillAnimationEnd.CallOnce(); });
}

void BattleUnit::ReleaseSkill()
{
    if (!skill || !IsAlive() || unitState == BattleUnitState::Skill)
        return;
    // Some kinds turn toward their aim as they wind up.
    if (skill->IsHandOperation())
        skill->ResetHandAutoReleasePosition();
    SwitchToState(BattleUnitState::Skill);
}

// Unlike the version without a point, this one also accepts a call during a release: the aim
// moves, and the switch of state then does nothing.
void BattleUnit::ReleaseSkill(Vec2 point)
{
    if (!skill || !IsAlive())
        return;
    skill->SetTargetPos(point);
    SwitchToState(BattleUnitState::Skill);
}

// The check for an attack comes before the step, so a unit in range stops where it is.
// GoToPosition calls this with 0 for that check alone.
void BattleUnit::Move(float dt)
{
    if (CanSwitchToAttack()) {
        SwitchToState(BattleUnitState::Attack);
        return;
    }
    unitView->Move(GetMoveSpeed() * dt);
    // The test of dt also breaks a loop. TurnBackToTarget calls GoToPosition while flipAccTime is
    // still over its limit, and GoToPosition calls Move(0), which would come straight back here.
    if (dt > 0 && attackTarget)
        TurnBackToTarget(dt);
}

void BattleUnit::TurnBackToTarget(float dt)
{
    const bool isTargetOnLeft = attackTarget->Position().x < Position().x;
    // Flipx is true for a unit that faces left, so equal values mean that it already faces its
    // target.
    if (Flipx() == isTargetOnLeft || attackTarget->IsBuilding())
        return;
    // With steps of 0.04 s, the third one walked the wrong way brings the sum to 0.12, past the
    // limit of 0.1, and a new way is chosen.
    flipAccTime += dt;
    if (flipAccTime > kWrongWaySeconds) {
        GoToPosition(attackTarget->GetOneAttackPoint(*this));
        flipAccTime = 0;
    }
}

// A unit that can't walk counts as arrived at once. For the others, the end of the path leads
// either to Idle and the callback or, if there is a valid target by then, to a further walk toward
// it. That further walk doesn't carry onArrived along.
void BattleUnit::GoToPosition(Vec2 destination, Action onArrived)
{
    if (IsStationary()) {
        SwitchToState(BattleUnitState::Idle);
        onArrived();
    } else {
        SwitchToState(BattleUnitState::Move);
        const auto onPathEnd = [this, onArrived] {
            if (HasValidAttackTarget()) {
                GoToPosition(attackTarget->Position());
            } else {
                // Idle comes first, so that the callback can send the unit into another state
                // without having it overwritten.
                SwitchToState(BattleUnitState::Idle);
                onArrived();
            }
        };
        // The last waypoint is reported after `onArrived`, which may have removed the unit.
        unitView->GoToPosition(destination, onPathEnd, [self = Ref(this)](Vec2 point) {
            if (self)
                self->PassGateAt(point);
        });
    }
    // A unit that is in range already need not set out.
    if (!IsRemoved())
        Move(0);
}

// Called for the waypoints of a walk. A patrolling unit is in Patrol, not Move, and so leaves
// gates alone. An open gate is told of the passage; a closed one opens freely for a transfer, but
// in battle only if the battle manager agrees.
void BattleUnit::PassGateAt(Vec2 point)
{
    if (unitState != BattleUnitState::Move || !(isInBattleState || isInTransferState))
        return;
    const Ref<Platform> island = Game::islandMgr->GetPlatformByPosition(point);
    const Ref<Door> gate = island ? island->GetNearestDoor(point) : nullptr;
    if (!gate)
        return;
    if (gate->IsOpen())
        gate->OnUnitPass();
    else if (isInTransferState || Game::battleMgr->isBattleDoorCanOpen(gate))
        gate->Open();
}

void BattleUnit::GoToAttackDoor(Ref<Door> door)
{
    targetDoor = door;
    GoToPosition(door->Position());
}

void BattleUnit::GoPatrol(Vec2 point, Action onArrived)
{
    GoToPosition(point, std::move(onArrived));
    // Has to follow GoToPosition, which itself switches to Move. Both states walk in Tick.
    SwitchToState(BattleUnitState::Patrol);
}

void BattleUnit::GoPatrol()
{
    // It may have been taken into a fight on its last walk.
    if (!ownerPlaform)
        return;
    // Each arrival starts a rest of 0.1 to 2 seconds, and its end calls GoPatrol again. The round
    // goes on until the check above finds no platform.
    GoPatrol(ownerPlaform->GetPatrolPos(shared_from_this()), [this] {
        const float rest = Random::Between(kShortestPatrolRest, kLongestPatrolRest);
        goPatrolDelay = Tools::DelayTime(this, rest, [this] { GoPatrol(); });
    });
}

void BattleUnit::TransferToPostion(Vec2 destination, Action onArrived)
{
    if (Global::isInstantEmbattle) {
        // A box stays where it is, but still goes to Idle and reports its arrival.
        if (!IsBox())
            SetPosition(destination);
        SwitchToState(BattleUnitState::Idle);
        onArrived();
        return;
    }
    // Set before the walk, because PassGateAt reads it at the waypoints, and because a stationary
    // unit calls back before GoToPosition returns. It is lowered before onArrived, so that the
    // callback may begin another transfer.
    isInTransferState = true;
    GoToPosition(destination, [this, onArrived] {
        isInTransferState = false;
        onArrived();
    });
}

void BattleUnit::Born(Action onBorn)
{
    SwitchToState(BattleUnitState::Born);
    bornDelayTween = Tools::DelayTime(this, kBirthSeconds, [this, onBorn] {
        // Taunted meanwhile, it has a target, and would never leave Idle again.
        if (unitState == BattleUnitState::Born)
            SwitchToState(BattleUnitState::Idle);
        // Called after the delay whatever state the unit is in by then.
        onBorn();
    });
}

void BattleUnit::Win()
{
    if (IsBox())
        return;
    // A look without a cheer must not finish its blow instead.
    PlayIdle();
    // None starts no clip and does nothing in Tick's switch, so the winning clip is not replaced
    // from there.
    SwitchToState(BattleUnitState::None);
    unitView->PlayWin();
}

void BattleUnit::PlayBossShow()
{
    if (IsBox())
        return;
    SwitchToState(BattleUnitState::None);
    unitView->PlayWinOnce();
}

void BattleUnit::PlayIdle()
{
    unitView->PlayIdel();
}

// Extends the present direction in a straight line and ignores bends in the path. At speed 2 and a
// dt of 0.5, the result lies 1 ahead. A unit in any state but Move, Patrol included, is expected
// to stay where it is.
Vec2 BattleUnit::GetPridictedFuturePositon(float dt) const
{
    if (unitState != BattleUnitState::Move)
        return Position();
    return Position() + unitView->MoveDir() * GetMoveSpeed() * dt;
}
