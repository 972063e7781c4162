#pragma once

class BattleUnit;
class Door;

// How much a blow, a skill or a hit on a gate hurts.
class BattleTools {
public:
    // Machines deal half to any unit; the others deal double to the classes that they are strong against.
    static float CalcDamage(const BattleUnit& attacker, const BattleUnit& target);
    static float CalcSkillDamage(float damage, const BattleUnit& target);
    // Machines deal triple.
    static float CalcDoorDamage(const BattleUnit& attacker, const Door& door);
};
