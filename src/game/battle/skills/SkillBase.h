#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleTypes.h"
#include "game/config/Rows.h"

#include <any>

class Effect;

// What all skills share: the trigger, the cool-down, and the steps from which the kinds are built.
//
// A unit casts by playing its skill clip, whose frame event calls ReleaseSkill. The unit stands still until the skill
// completes, which each kind does in its own time.
class SkillBase : public Object {
public:
    void Init(const SkillCfg& row);
    // At the start of each fight. A hero's skill is then ready sooner than after a cast.
    virtual void ReInit();
    // A filter other than None passes only skills with that trigger.
    virtual bool CanReleaseSkill(SkillTriggerType filter);
    virtual void OnStartPrepareSkill() {}
    virtual void OnSetAttackTarget(BattleUnit& /*target*/) {}
    // The base only completes.
    virtual void ReleaseSkill(Action onFinish);
    virtual Vec2 GetHandAutoReleasePosition() const;

    void ResetCdAndCounter();
    void Tick(float dt) { timeAcc += dt; }
    void AddAttackCounter() { attackCounter++; }
    void ResetHandAutoReleasePosition() { targetPos = GetHandAutoReleasePosition(); }

    Ref<BattleUnit> GetOwnerUnit() const { return ownerUnit; }
    void SetOwnerUnit(Ref<BattleUnit> unit) { ownerUnit = unit; }
    Vec2 TargetPos() const { return targetPos; }
    void SetTargetPos(Vec2 point) { targetPos = point; }
    SkillTriggerType TriggerType() const { return triggerType; }
    bool IsHandOperation() const { return triggerType == SkillTriggerType::HandOperation; }
    bool IsAttackHit() const { return triggerType == SkillTriggerType::AttackHit; }
    const SkillCfg* GetSkillCfg() const { return cfg; }
    int GetId() const { return cfg->ID; }
    bool CanReleaseOutBattle() const { return cfg->status == 1; }
    float CdPercent() const;
    const std::string& EffectRes() const { return strRes; }

    // From the start of the cast until it completes.
    bool IsInReleaseState = false;
    Action OnSkillAnimationEnd;

protected:
    // Wraps what the skill does later. It happens for a dead caster too, but not for one that has been removed.
    Action Later(Action action);
    void After(float seconds, Action action);
    // Actions that complete the skill.
    Action Completion(Action onFinish);
    Action CompletionIfAlive(Action onFinish);
    void CompleteAtClipEnd(Action onFinish) { OnSkillAnimationEnd = Completion(std::move(onFinish)); }
    // For the kinds that may also be fired without a cast, and then keep their counters.
    void CompleteIfCasting(Action onFinish);

    // A flying effect takes its destination as parameter.
    Ref<Effect> ShowEffect(const std::string& name, Vec2 position, Action onEnd = {}, const std::any& parameter = {});
    // `onEvent` runs at each frame event of the effect's clip.
    Ref<Effect> ShowEffectWithEvent(const std::string& name, Vec2 position, Action onEvent, Action onEnd = {});
    static void PlaySound(const char* name);

    // A point relative to the caster, x counted in the direction that it faces.
    Vec2 InFront(float x, float y = 0) const;
    void FaceTargetPos() const;
    UnitList EnemiesNear(Vec2 point, float radius) const;
    // Defence counts against all damage here, but for the full damage of HitWithSplash.
    static void Hurt(BattleUnit& unit, float damage);
    void HurtEnemiesNear(Vec2 point, float radius, float damage) const;
    void HurtAndStunEnemiesNear(Vec2 point, float radius, float damage, float seconds) const;
    // With parm1 the radius, parm2 the full damage to the target and parm3 the damage to the others.
    void HitWithSplash(Ref<BattleUnit> target, Vec2 point) const;
    // By parm2, if the unit can be healed.
    void Heal(BattleUnit& unit, const std::string& effectId) const;

    // The variant of the unit parm1 that the last digit of the caster's level picks.
    int SummonIdByLevel() const;
    // For the caster's side; without a caster, the player's. Nothing outside a running fight.
    UnitPtr Summon(int id, Vec2 position, bool facesLeft) const;
    // Lets a new unit, if there is one, grow from nothing.
    static void PopIn(const UnitPtr& unit);

    Ref<BattleUnit> ownerUnit;
    const SkillCfg* cfg = nullptr;
    Vec2 targetPos;
    std::string strRes;

private:
    bool IsAutoReleaseDue();

    SkillTriggerType triggerType = SkillTriggerType::None;
    int attackCounter = 0;
    float timeAcc = 0;
    float autoReleaseDelayRemaining = 0;
};

// The base of the kinds that have no use for an aim. Finding one is the dearest step of a cast in a large fight.
class UnaimedSkill : public SkillBase {
public:
    Vec2 GetHandAutoReleasePosition() const override { return targetPos; }
};
