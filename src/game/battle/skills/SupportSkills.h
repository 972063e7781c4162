#pragma once

// The skills that change units instead of hurting them.

#include "game/battle/skills/SkillBase.h"

// Rush: the caster attacks parm1 times as fast for parm2 seconds.
class SkillType1 : public UnaimedSkill {
public:
    void ReleaseSkill(Action onFinish) override;
};

// Taunt: the parm1 nearest enemies turn on the caster.
class SkillType2 : public UnaimedSkill {
public:
    void ReleaseSkill(Action onFinish) override;
};

// Heal: the parm1 most hurt allies within the caster's range gain parm2 health. It waits until one is hurt.
class SkillType4 : public UnaimedSkill {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

private:
    UnitList GetAllValidBattleUnits() const;
};

// Haste: the parm1 nearest allies who are not hasty yet attack parm2 times as fast for parm3 seconds.
class SkillType5 : public UnaimedSkill {
public:
    void ReleaseSkill(Action onFinish) override;
};

// Only a gesture.
class SkillType9 : public UnaimedSkill {};

// Aura, once in a fight: parm1 to parm4 multiply the attack, defence, attack speed and pace of the caster's side.
class SkillType14 : public UnaimedSkill {
public:
    void ReInit() override;
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

private:
    bool isCanRelease = true;
};

// Bloodlust: for parm1 seconds the caster attacks parm2 times as fast, and each blow heals it by parm2.
class SkillType16 : public UnaimedSkill {
public:
    void OnStartPrepareSkill() override;
    void ReleaseSkill(Action onFinish) override;
};
