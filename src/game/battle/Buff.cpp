/*
 * Counts the holders of each aura by skill id and multiplies the auras of a side into one factor.
 */
#include "game/battle/Buff.h"

#include "game/config/Rows.h"

void ArmyBuffGroup::AddBuff(const SkillCfg* cfg)
{
    if (cfg == nullptr)
        return;
    // A new entry starts with a count of 1. Further holders only raise it, so the multipliers
    // don't stack, and the last one to leave removes the entry.
    if (ArmyBuff* buff = globleBuffDir.Find(cfg->ID))
        buff->totalCount++;
    else
        globleBuffDir.Set(
            cfg->ID, {.attack = cfg->parm1, .defense = cfg->parm2, .attackSpeed = cfg->parm3, .moveSpeed = cfg->parm4});
}

void ArmyBuffGroup::RemoveBuff(const SkillCfg& cfg)
{
    ArmyBuff* buff = globleBuffDir.Find(cfg.ID);
    if (buff != nullptr && --buff->totalCount == 0)
        globleBuffDir.Remove(cfg.ID);
}

float ArmyBuffGroup::Product(float ArmyBuff::*multiplier) const
{
    // No aura gives 1; two of 1.2 and 1.5 give 1.8.
    float product = 1;
    for (const auto& [id, buff] : globleBuffDir)
        product *= buff.*multiplier;
    return product;
}

void ArmyBuffMgr::Clear()
{
    myArmyBuffGroup.Clear();
    otherArmyBuffGroup.Clear();
}
