#pragma once

#include "engine/core/OrderedMap.h"

struct SkillCfg;

// A multiplier on one unit that lasts for a time.
class Buff {
public:
    // Replaces what is running, even something longer or stronger.
    void Add(float duration, float ratio)
    {
        leftTime = duration;
        buffRatial = ratio;
    }

    void Tick(float dt)
    {
        if (isActive())
            leftTime -= dt;
    }

    float getValue() const { return isActive() ? buffRatial : 1; }
    bool isActive() const { return leftTime > 0; }
    void Clear() { leftTime = 0; }

private:
    float leftTime = 0;
    float buffRatial = 1;
};

// An aura: multipliers on a whole side. It applies once, however many units hold it.
struct ArmyBuff {
    int totalCount = 1;
    float attack = 1;
    float defense = 1;
    float attackSpeed = 1;
    float moveSpeed = 1;
};

// The auras of one side, by the id of their skill.
class ArmyBuffGroup {
public:
    void AddBuff(const SkillCfg* cfg);
    void RemoveBuff(const SkillCfg& cfg);
    void Clear() { globleBuffDir.Clear(); }

    float Attack() const { return Product(&ArmyBuff::attack); }
    float Defense() const { return Product(&ArmyBuff::defense); }
    float AttackSpeed() const { return Product(&ArmyBuff::attackSpeed); }
    float MoveSpeed() const { return Product(&ArmyBuff::moveSpeed); }

private:
    float Product(float ArmyBuff::*multiplier) const;

    OrderedMap<int, ArmyBuff> globleBuffDir;
};

// The auras of both sides.
class ArmyBuffMgr {
public:
    void AddArmyBuff(const SkillCfg* cfg, bool isPlayer) { GetArmyBuff(isPlayer).AddBuff(cfg); }
    void RemoveArmyBuff(const SkillCfg& cfg, bool isPlayer) { GetArmyBuff(isPlayer).RemoveBuff(cfg); }
    ArmyBuffGroup& GetArmyBuff(bool isPlayer) { return isPlayer ? myArmyBuffGroup : otherArmyBuffGroup; }
    void Clear();

private:
    ArmyBuffGroup myArmyBuffGroup;
    ArmyBuffGroup otherArmyBuffGroup;
};
