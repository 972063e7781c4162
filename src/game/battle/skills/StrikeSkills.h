#pragma once

// The skills that strike or disable the enemies about a point.

#include "game/battle/skills/SkillBase.h"

// Blow: enemies about a point parm4 ahead are thrown back by parm1 and take parm2 damage, unless they resist. The
// effect shows parm3 ahead.
class SkillType7 : public UnaimedSkill {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;
};

// Barrage: parm1 blasts, one after another, each of parm3 damage within parm4.
class SkillType8 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;

private:
    void StartWave(int wavesLeft, Action onFinish);
};

// Slam: enemies within parm2 take parm3 damage and are stunned for parm1 seconds.
class SkillType10 : public UnaimedSkill {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;
};

// Blast: parm2 damage within parm1. Fired by each hit, it is a splash.
class SkillType12 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;
};

// Freeze: the caster's target, and parm1 other enemies within parm3 of the aim, for parm2 seconds.
class SkillType13 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;

private:
    void Freeze() const;
};

// Arrow rain: parm2 damage within parm1, when the first arrow lands.
class SkillType15 : public SkillBase {
public:
    void OnStartPrepareSkill() override;
    void ReleaseSkill(Action onFinish) override;

private:
    void FireVolley();
    void Hit() const;
};

// Bolt: parm2 damage to the caster's target whatever its defence, and parm3 to the others within parm1.
class SkillType17 : public SkillBase {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

private:
    void Hit();

    // Both noted when the trigger fires.
    Vec2 desPos;
    Ref<BattleUnit> target;
};

// Poison: enemies within parm1 take parm4 damage parm2 times, parm3 seconds apart.
class SkillType19 : public SkillBase {
public:
    void OnStartPrepareSkill() override;
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

private:
    void Burst();
};
