#pragma once

// The skills that put units on the field: new ones, or the caster itself behind the enemy's lines.

#include "game/battle/skills/SkillBase.h"

// The summon button: the unit parm1 joins the player at the aim. It needs no caster.
class SkillType3 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;
};

// Brood: two of the unit parm1 and two of parm3 rise around the caster.
class SkillType6 : public UnaimedSkill {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

private:
    // Noted when the trigger fires.
    Vec2 bornPos;
};

// The assassin's jump: over a standing gate, or behind an enemy of long reach. It jumps again whenever its next target
// is parm2 or more away.
class SkillType11 : public SkillBase {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void OnSetAttackTarget(BattleUnit& target) override;
    void ReleaseSkill(Action onFinish) override;
    Vec2 GetHandAutoReleasePosition() const override;

private:
    void JumpBehind(const UnitPtr& victim, Action onFinish);

    // The trigger fires only once in the unit's life.
    bool isCanRelease = true;
};

// Throw: the caster hurls its companion, parm1 by level, at the farthest enemy, and shows without it until the skill is
// ready again.
class SkillType18 : public SkillBase {
public:
    void OnStartPrepareSkill() override { FaceTargetPos(); }
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;
};

// Drop: the unit parm1, by level, falls from the sky. Enemies within parm3 take parm4 damage and are stunned for parm2
// seconds.
class SkillType20 : public SkillBase {
public:
    void OnStartPrepareSkill() override { FaceTargetPos(); }
    void ReleaseSkill(Action onFinish) override;

private:
    void Crash(bool facesLeft, Action onFinish);
};
