#pragma once

// The skills that send a flying effect, and hurt when it arrives.

#include "game/battle/skills/SkillBase.h"

// Axe fan: parm2 damage to those who stood along the throw when it was made.
class SkillType23 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;

private:
    UnitList EnemiesAlongThrow();
    void ShowFlyEffect(Vec2 from, Vec2 to, Action onArrived);
};

// Double shot: parm1 damage to the caster's target, at the release and again at the end of the clip.
class SkillType29 : public SkillBase {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

private:
    void Shoot(Action onLanded);

    // Both noted when the trigger fires.
    Vec2 desPos;
    Ref<BattleUnit> target;
};

// Bomb: parm2 damage to the caster's target whatever its defence, and parm3 to the others within parm1.
class SkillType31 : public UnaimedSkill {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;
};
