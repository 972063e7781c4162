#pragma once

// The skills that act on everybody in an area at once.

#include "game/battle/skills/SkillBase.h"

// Whirl: parm2 damage within parm1 of the aim.
class SkillType21 : public SkillBase {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void OnStartPrepareSkill() override;
    void ReleaseSkill(Action onFinish) override;
};

// The whirl with a wind-up.
class SkillType30 : public SkillType21 {
public:
    void OnStartPrepareSkill() override;
    void ReleaseSkill(Action onFinish) override;
};

// Leap: stuns within parm3 of the aim for parm4 seconds, and then within parm1 of the caster for parm2 seconds.
class SkillType22 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;

private:
    void Land(Vec2 point);
    void StunEnemiesNear(Vec2 point, float radius, float seconds) const;
};

// Stunning shot: enemies within parm2 take parm3 damage and are stunned for parm1 seconds.
class SkillType24 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;
};

// The caster's whole side gains parm2 health.
class SkillType25 : public UnaimedSkill {
public:
    void ReleaseSkill(Action onFinish) override;
};

// Lift: enemies within parm2 of the caster are tossed up, and then stunned for parm1 seconds.
class SkillType28 : public UnaimedSkill {
public:
    void ReleaseSkill(Action onFinish) override;

private:
    void Lift(Ref<BattleUnit> enemy);
};

// Petrify: enemies within parm2 of the caster are stone for parm1 seconds.
class SkillType32 : public UnaimedSkill {
public:
    void ReleaseSkill(Action onFinish) override;
};
