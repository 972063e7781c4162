/*
 * Damage runs through two steps: CalcDamage scales the attacker's current attack by a class
 * factor, then CalcSkillDamage takes off the target's armour. A skill's damage can enter at the
 * second step and skip the class factor, and a gate has no armour at all.
 */
#include "game/battle/BattleTools.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/battle/BattleUnit.h"

#include <algorithm>

namespace {

constexpr float kArmourPerDefence = 0.06f;
constexpr float kMachineAgainstUnits = 0.5f;
constexpr float kMachineAgainstGates = 3;
constexpr float kStrongMatchup = 2;

float ClassFactor(const SoldiersCfg& attacker, const SoldiersCfg& target)
{
    // Tested first, so a machine's own matchup list has no effect.
    if (attacker.type == SoldiersType::Machine)
        return kMachineAgainstUnits;
    return std::ranges::count(attacker.matchup, target.type) > 0 ? kStrongMatchup : 1;
}

} // namespace

float BattleTools::CalcDamage(const BattleUnit& attacker, const BattleUnit& target)
{
    const float factor = ClassFactor(*attacker.cfg, *target.cfg);
    const float damage = factor * CalcSkillDamage(attacker.getAttack(), target);
    if (damage >= 0)
        return damage;
    Log::Debug(" ------------------------ ");
    Log::Debug(attacker.cfg->name + " hit " + target.cfg->name + " dmg : " + ToText(attacker.getAttack() * factor));
    Log::Debug(target.cfg->name + " def " + ToText(target.cfg->def));
    return 0;
}

float BattleTools::CalcSkillDamage(float damage, const BattleUnit& target)
{
    const float armour = static_cast<float>(target.cfg->def) * kArmourPerDefence;
    // Equals damage / (1 + armour), so each further point of defence saves less: defence 10 makes
    // armour 0.6 and lets 62.5% through, defence 50 makes armour 3 and lets 25% through.
    return damage * (1 - armour / (armour + 1));
}

float BattleTools::CalcDoorDamage(const BattleUnit& attacker, const Door& /*door*/)
{
    return attacker.getAttack() * (attacker.cfg->type == SoldiersType::Machine ? kMachineAgainstGates : 1);
}
