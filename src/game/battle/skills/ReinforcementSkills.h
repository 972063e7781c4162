#pragma once

// The skills that raise units one at a time, or call others to help.

#include "game/battle/skills/SkillBase.h"

// Raise: the unit parm1, by level, stands up at the aim. It cannot be healed.
class SkillType26 : public SkillBase {
public:
    void ReleaseSkill(Action onFinish) override;

private:
    void Raise(Vec2 point, bool facesLeft) const;
};

// Spawn: the unit parm1, by level, appears where the caster stood.
class SkillType27 : public UnaimedSkill {
public:
    void ReleaseSkill(Action onFinish) override;
};

// What the buildings that turn out the unit parm1 share.
class SpawningBuildingSkill : public UnaimedSkill {
protected:
    Vec2 Doorstep() const;
    void AddBattleUnitToBattle() const;
    void CompleteShortly(Action onFinish);
};

// Tomb: gives up parm2 units in a fight, but only once a side is gone.
class SkillType33 : public SpawningBuildingSkill {
public:
    void ReInit() override;
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

    // For all tombs. The battle manager sets it.
    static inline bool canRelease = false;

private:
    int leftCount = 0;
};

// Barracks: turns out units for the fight, and between fights refills its island's garrison.
class SkillType100 : public SpawningBuildingSkill {
public:
    bool CanReleaseSkill(SkillTriggerType filter) override;
    void ReleaseSkill(Action onFinish) override;

private:
    void AddBattleUnitToPlatform() const;
};

// Horn: calls the garrisons of the neighbouring islands, and rests for parm1 seconds.
class SkillType101 : public UnaimedSkill {
public:
    void OnStartPrepareSkill() override;
    void ReleaseSkill(Action onFinish) override;
};
