// How a unit takes a target, strikes, is hurt and dies.

#include "game/battle/BattleUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleTools.h"
#include "game/battle/BattleUnitView.h"
#include "game/battle/Bullet.h"
#include "game/battle/BulletManager.h"
#include "game/battle/Door.h"
#include "game/battle/skills/SkillBase.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/MsgEventDefine.h"
#include "game/fx/FrameAnimationClip.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "game/rules/Tools.h"

#include <limits>

namespace {

constexpr float kAttackRingRadius = 0.4f;
// By how much a ranged unit's reach varies once the gate is down, so that the archers spread out.
constexpr float kRangeSpread = 1.5f;
// So little out of range, in squared units, a unit shuffles up without its walking clip.
constexpr float kShuffleSqrDistance = 0.04f;
constexpr float kHastyClipSpeed = 2;
constexpr float kBlowPushDistance = 0.1f;
constexpr float kBlowPushSeconds = 0.05f;

constexpr float kBoxGlideSeconds = 0.8f;
constexpr float kBoxCameraDrop = 0.5f;
constexpr float kBoxSuspenseSeconds = 0.2f;
constexpr float kBoxStaysOpenSeconds = 3;

} // namespace

// Sixteen offsets around a unit, 22.5 degrees apart: index 0 lies at 0 degrees, index 4 at 90. An
// index here is also the index into attackPointFlags.
const std::array<Vec2, BattleUnit::kAttackPointCount> BattleUnit::attackPoints = [] {
    std::array<Vec2, kAttackPointCount> ring;
    for (int i = 0; i < kAttackPointCount; i++)
        ring[i] = Vec2::FromAngle(static_cast<float>(i) * 360 / kAttackPointCount) * kAttackRingRadius;
    return ring;
}();

UnitPtr BattleUnit::AttackTarget() const
{
    // The target may be dead already, because HasValidAttackTarget is what checks and forgets it.
    return attackTarget ? attackTarget->shared_from_this() : nullptr;
}

void BattleUnit::SetAttackTarget(const UnitPtr& target)
{
    if (!target || !target->IsAlive() || unitState == BattleUnitState::Skill || IsBox())
        return;
    attackTarget = target.get();
    // A melee attacker is counted at its target until ReleaseAttackPoint takes the count back. A
    // ranged one draws its reach once the gate is down: a distance of 5 becomes something from 3.5
    // to 6.5.
    if (!IsRemote())
        target->meleeAttackingCount++;
    else if (Game::battleMgr->IsDoorBroken())
        attackDist = cfg->attDistance + Random::Between(-kRangeSpread, kRangeSpread);
    // A melee unit claims its point in this call, while a ranged one just heads for the target's
    // centre.
    GoToPosition(target->GetOneAttackPoint(*this));
    if (skill)
        skill->OnSetAttackTarget(*target);
}

bool BattleUnit::HasValidAttackTarget()
{
    if (attackTarget && attackTarget->IsAlive())
        return true;
    // The question changes the unit: a dead target is dropped here, so callers may use
    // attackTarget after a true and find it null after a false.
    attackTarget = nullptr;
    return false;
}

bool BattleUnit::HasValidAttackDoor()
{
    if (targetDoor && !targetDoor->IsDoorBroken())
        return true;
    targetDoor = nullptr;
    return false;
}

bool BattleUnit::IsNeedFindTarget()
{
    return !HasValidAttackTarget() && unitState != BattleUnitState::Born && !IsBox() && !HasValidAttackDoor();
}

bool BattleUnit::CanSwitchToAttack()
{
    // Must come before TargetPosition, which would otherwise reach for a gate that is not there.
    if (!HasValidAttackTarget() && !HasValidAttackDoor())
        return false;
    return (TargetPosition() - Position()).SqrLength() < GetAttackDistSqr() && unitState != BattleUnitState::Attack;
}

Vec2 BattleUnit::TargetPosition()
{
    // Needs a living target or a standing gate, so callers check for one first.
    return HasValidAttackTarget() ? attackTarget->Position() : targetDoor->AttackPosition();
}

Vec2 BattleUnit::GetOneAttackPoint(BattleUnit& attacker)
{
    const Vec2 centre = Position();
    if (attacker.IsRemote())
        return centre;

    const Vec2 from = attacker.Position();
    int nearest = kNoAttackPoint;
    float nearestSqrDistance = std::numeric_limits<float>::max();
    // Picks the free point with the shortest way for the attacker, so that melee units close in
    // from their own side and do not stack up.
    for (int i = 0; i < kAttackPointCount; i++) {
        const float sqrDistance = (centre + attackPoints[i] - from).SqrLength();
        if (!attackPointFlags[i] && sqrDistance < nearestSqrDistance) {
            nearest = i;
            nearestSqrDistance = sqrDistance;
        }
    }
    // With all sixteen points taken, a further attacker goes for the centre and claims nothing.
    if (nearest == kNoAttackPoint)
        return centre;
    attackPointFlags[nearest] = true;
    // The attacker remembers the index, since it is the one to give the point back when it dies.
    attacker.attackTagertPosIndex = nearest;
    return centre + attackPoints[nearest];
}

void BattleUnit::TickAttackState(float /*dt*/)
{
    // Nothing is decided during a swing, so the blow under way can play to its end.
    if (unitView->IsPlayAttacking())
        return;
    if (!HasValidAttackTarget() && !HasValidAttackDoor()) {
        SwitchToState(BattleUnitState::Idle);
        return;
    }
    // The cool-down may be over while the unit is still being pushed back; it then waits for the
    // push to end.
    if (attackCDAcc < GetAttackInterval() || unitView->IsKnockedBack())
        return;

    const Vec2 point = TargetPosition();
    const float sqrDistance = (point - Position()).SqrLength();
    // At exactly its reach a unit still strikes, though CanSwitchToAttack wants it strictly closer
    // to enter this state.
    if (sqrDistance > GetAttackDistSqr())
        Chase(sqrDistance);
    else if (IsSkillDueInsteadOfBlow())
        SwitchToState(BattleUnitState::Skill);
    else
        Strike(point);
}

bool BattleUnit::IsSkillDueInsteadOfBlow()
{
    // Either trigger is enough, but a unit that has a standing gate to break keeps to plain blows.
    return skill &&
           (skill->CanReleaseSkill(SkillTriggerType::AttckCounter) ||
            skill->CanReleaseSkill(SkillTriggerType::Probability)) &&
           !HasValidAttackDoor();
}

void BattleUnit::Strike(Vec2 point)
{
    // The cool-down counts from the start of the swing. The damage comes later, when the clip
    // raises its Attack event and OnAnimationEvent calls DoNormalAttack.
    attackCDAcc = 0;
    if (skill)
        skill->AddAttackCounter();
    TurnToward(point);
    const float rate = GetAttackSpeedRate();
    // A rate of 1.5 plays the clip at speed 3. At 1 or below the clip keeps its normal speed, and
    // a slow unit differs just by its longer interval.
    unitView->PlayAttack(rate > 1 ? kHastyClipSpeed * rate : 1, [this] { PlayIdle(); });
}

void BattleUnit::Chase(float sqrDistance)
{
    // An enemy archer does not walk out through a standing gate: it lets the target go and turns
    // idle.
    const bool staysBehindGate = !isPlayer && IsRemote() && !Game::battleMgr->IsDoorBroken();
    if (staysBehindGate) {
        attackTarget = nullptr;
        SwitchToState(BattleUnitState::Idle);
        return;
    }
    // TickAttackState has just dropped a dead target through TargetPosition, so a null target here
    // means that the gate is the goal.
    GoToPosition(attackTarget ? attackTarget->GetOneAttackPoint(*this) : targetDoor->AttackPosition());
    // With a reach of 1 this covers distances up to about 1.02.
    if (sqrDistance < GetAttackDistSqr() + kShuffleSqrDistance)
        PlayIdle();
}

void BattleUnit::OnAnimationEvent(FrameAnimationEvent event)
{
    if (event == FrameAnimationEvent::Skill)
        DoSkillAttack();
    else if (event == FrameAnimationEvent::Attack)
        DoNormalAttack();
}

void BattleUnit::DoNormalAttack()
{
    // Checked again because time has passed since Strike: the target, the gate or this unit may be
    // gone by now.
    if ((!HasValidAttackTarget() && !HasValidAttackDoor()) || !IsAlive())
        return;
    // Bloodlust heals with the blow itself, whatever the blow then does; a ranged unit is healed
    // as it shoots, before the bullet lands.
    if (isBloodlust && skill)
        AddHp(skill->GetSkillCfg()->parm2);

    if (IsRemote()) {
        Shoot();
    } else {
        Game::audioMgr->PlayBattleMelee();
        // The target is null when the unit strikes at a gate, and DoNormalAttackAction then turns
        // to the gate.
        DoNormalAttackAction(Position(), attackTarget, false);
    }
}

void BattleUnit::Shoot()
{
    const Ref<Bullet> bullet = BulletManager::GetBullet(cfg->bulletId);
    if (!bullet)
        return;
    bullet->node->SetPosition(EmitPositionInWorld());
    // The bullet's callback owns the shooter, which may die during the flight. The start point is
    // kept as well, so the push goes away from where the shot was fired, not from where the
    // shooter stands on landing.
    const auto onLanded = [self = shared_from_this(), from = Position(), target = attackTarget,
                           isFireHit = bullet->isFireHit] {
        const auto random = Game::battleMgr->UseFightRandom();
        self->DoNormalAttackAction(from, target, isFireHit);
    };
    if (attackTarget)
        bullet->Fire(this, *attackTarget, onLanded);
    else
        bullet->Fire(this, TargetPosition(), onLanded);
}

void BattleUnit::DoNormalAttackAction(Vec2 from, Ref<BattleUnit> target, bool isFireHit)
{
    // Without a living target the blow falls on the gate that this unit is attacking, or is lost
    // if there is none.
    if (!target || !target->IsAlive()) {
        if (HasValidAttackDoor()) {
            targetDoor->ShowHitEffect(isFireHit);
            targetDoor->DecHp(BattleTools::CalcDoorDamage(*this, *targetDoor));
        }
        return;
    }

    target->ShowHitEffect(isFireHit);
    target->CheckAndShowAttackBack(from, kBlowPushDistance, kBlowPushSeconds, Ease::Unset);
    // Read before DecHp, which may kill the target.
    const Vec2 hitPoint = target->Position();
    target->DecHp(BattleTools::CalcDamage(*this, *target));

    if (skill && skill->IsAttackHit()) {
        skill->SetTargetPos(hitPoint);
        // Released without entering the Skill state, so there is no cast to finish and the
        // callback stays empty.
        skill->ReleaseSkill({});
    }
    // A target that survives an assassin's blow turns on it.
    if (IsAssassinator() && target->IsAlive())
        target->SetAttackTarget(shared_from_this());
}

void BattleUnit::DoSkillAttack()
{
    if (!skill)
        return;
    skill->ResetHandAutoReleasePosition();
    skill->ReleaseSkill([this] { OnSkillFinished(); });
}

void BattleUnit::OnSkillFinished()
{
    // A skill may outlast its caster's life, or the fight.
    if (unitState != BattleUnitState::Skill)
        return;
    // A cast costs a full cool-down too, so no blow follows at once.
    attackCDAcc = 0;
    if (HasValidAttackTarget())
        GoToPosition(attackTarget->Position());
    else
        SwitchToState(BattleUnitState::Idle);
}

void BattleUnit::ShowHitEffect(bool isFireHit)
{
    unitView->HitEffect(isFireHit);
}

bool BattleUnit::CheckAndShowAttackBack(Vec2 from, float distance, float seconds, Ease ease)
{
    // attBack is the chance in percent to resist: with 30 about three pushes in ten fail, with 0
    // none does.
    if (Random::Between(0, 100) < cfg->attBack)
        return false;
    unitView->ShowAttackBack(from, distance, seconds, ease);
    return true;
}

// What lands during the celebration would be carried into the garrison.
bool BattleUnit::CanBeHarmed() const
{
    return IsAlive() && Global::GameStatus != GAMESTATUS::WIN && Global::GameStatus != GAMESTATUS::FAIL;
}

void BattleUnit::DecHp(float damage)
{
    if (damage < 0)
        Log::Error("伤害小于0==" + ToText(damage));
    if (damage == 0 || !CanBeHarmed())
        return;
    // Stops at zero: 50 damage to a unit with 20 health leaves 0, not -30.
    curHp = std::max(curHp - damage, 0.0f);
    if (IsStationary())
        SetIsShowHp(true);
    UpdateHpProgress();
    // Runs once for each death, because CanBeHarmed turns away later blows on a unit without
    // health.
    if (!IsAlive())
        OnDeath();
}

void BattleUnit::AddHp(float hp)
{
    // Healing cannot bring back a unit that is already in its death animation.
    if (!IsAlive()) {
        Log::Error("角色已经死亡 不要加血了");
        return;
    }
    curHp = std::min(curHp + hp, maxHp);
    UpdateHpProgress();
}

void BattleUnit::SetMaxHp(float hp)
{
    curHp = maxHp = hp;
    UpdateHpProgress();
}

void BattleUnit::UpdateHpProgress()
{
    unitView->SetHpProgress(Math::Fraction(curHp, maxHp));
}

void BattleUnit::OnDeath()
{
    // Leaving the state first makes OnSkillFinished ignore a cast that ends after the death.
    SwitchToState(BattleUnitState::None);
    if (IsBox()) {
        OnBoxDeath();
        return;
    }
    if (IsHero())
        Game::msgCenter->PostMessage(MsgEventDefine::MsgHeroDie, Args{cfg->skillId});
    // The army loses the buff of this unit's skill together with the unit.
    if (skill)
        Game::battleMgr->armyBuffMgr.RemoveArmyBuff(*skill->GetSkillCfg(), isPlayer);
    ClearAllEffect();
    // The list owns the unit while it dies; Remove, called when the death has been shown, takes it
    // out again.
    Game::battleMgr->dyingUnits.push_back(shared_from_this());
    unitView->ShowDeath([this] { Remove(); });
    ReleaseAttackPoint();
}

void BattleUnit::ReleaseAttackPoint()
{
    if (!attackTarget)
        return;
    if (!IsRemote())
        attackTarget->meleeAttackingCount--;
    // Frees the point for the next attacker, and the exchange keeps this unit from freeing it a
    // second time.
    if (attackTagertPosIndex != kNoAttackPoint)
        attackTarget->ResetAttackPointIndex(std::exchange(attackTagertPosIndex, kNoAttackPoint));
}

// The camera comes to watch it burst open, and the battle page then shows what was inside.
void BattleUnit::OnBoxDeath()
{
    // The callback owns the box through the camera's glide and the pause, about a second in all.
    // Something else may remove the box in that time, hence the check before its view is used.
    const auto burstOpen = [self = shared_from_this()] {
        if (self->IsRemoved())
            return;
        Game::msgCenter->PostMessage(MsgEventDefine::MsgBattleUnitBoxDeath, Args{*self->cfg, self->Position()});
        self->unitView->PlayWin();
        self->unitView->AnimateByItself();
        self->FadeOutRemove(kBoxStaysOpenSeconds);
    };
    const Vec2 here = Position();
    Game::sceneCameraControl->MoveToPosition(
        here.x, here.y - kBoxCameraDrop, kBoxGlideSeconds,
        [burstOpen] { Tools::DelayTime(kBoxSuspenseSeconds, burstOpen); }, true);
}
