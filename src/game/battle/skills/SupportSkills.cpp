/*
 * Changes attack speed, targets, health or the buffs of a whole side, applied the moment the skill
 * is released. The heal then completes at the end of the clip, the others without waiting for it.
 * Kinds with a condition of their own add it to the base test in CanReleaseSkill.
 */
#include "game/battle/skills/SupportSkills.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/frame/Game.h"
#include "game/frame/SoundDefine.h"
#include "game/fx/EffectManager.h"

#include <algorithm>

namespace {

// The healer whose cast has an effect of its own.
constexpr const char* kLanternPriestRes = "zn_bossAddHpFish";

float MissingHp(const UnitPtr& unit)
{
    return static_cast<float>(unit->cfg->hp) - unit->GetHp();
}

} // namespace

void SkillType1::ReleaseSkill(Action onFinish)
{
    ownerUnit->attackSpeedBuff.Add(cfg->parm2, cfg->parm1);
    ownerUnit->AddEffect(strRes, cfg->parm1);
    SkillBase::ReleaseSkill(onFinish);
}

void SkillType2::ReleaseSkill(Action onFinish)
{
    for (const UnitPtr& enemy : Game::battleMgr->FindNearestTargetsForUnit(*ownerUnit, Math::ToInt(cfg->parm1), false))
        enemy->SetAttackTarget(ownerUnit->shared_from_this());
    SkillBase::ReleaseSkill(onFinish);
}

UnitList SkillType4::GetAllValidBattleUnits() const
{
    UnitList allies = Game::battleMgr->FindAllTargetsInDistanceForUnit(*ownerUnit, ownerUnit->cfg->attDistance, true);
    // Drops allies at or above their table health, so a heal is not spent on them.
    std::erase_if(allies, [](const UnitPtr& ally) { return MissingHp(ally) <= 0; });
    std::ranges::stable_sort(allies, std::greater(), MissingHp);
    // The clamp keeps resize from padding the list with null units when fewer than parm1 are hurt,
    // and turns a negative parm1 into none. Missing 30, 0 and 80 health with parm1 = 1 leaves the
    // ally missing 80.
    allies.resize(std::clamp(Math::ToInt(cfg->parm1), 0, static_cast<int>(allies.size())));
    return allies;
}

bool SkillType4::CanReleaseSkill(SkillTriggerType filter)
{
    return SkillBase::CanReleaseSkill(filter) && !GetAllValidBattleUnits().empty();
}

void SkillType4::ReleaseSkill(Action onFinish)
{
    if (ownerUnit->cfg->res == kLanternPriestRes)
        EffectManager::TryShowEffect(strRes + "_self", ownerUnit->Position());
    CompleteAtClipEnd(onFinish);
    // Searched afresh, because allies may have moved, healed or died since the trigger was tested.
    for (const UnitPtr& ally : GetAllValidBattleUnits())
        Heal(*ally, strRes);
}

void SkillType5::ReleaseSkill(Action onFinish)
{
    // Any attack speed factor other than 1 rules an ally out, whichever skill gave it, so the
    // parm1 places go to unbuffed ones.
    const auto isAtOwnPace = [](const BattleUnit& ally) { return ally.attackSpeedBuff.getValue() == 1; };
    const int count = Math::ToInt(cfg->parm1);
    for (const UnitPtr& ally : Game::battleMgr->FindNearestTargetsForUnit(*ownerUnit, count, true, isAtOwnPace)) {
        ally->attackSpeedBuff.Add(cfg->parm3, cfg->parm2);
        ally->AddEffect(strRes, cfg->parm3);
    }
    SkillBase::ReleaseSkill(onFinish);
}

void SkillType14::ReInit()
{
    SkillBase::ReInit();
    isCanRelease = true;
}

bool SkillType14::CanReleaseSkill(SkillTriggerType filter)
{
    return SkillBase::CanReleaseSkill(filter) && isCanRelease;
}

void SkillType14::ReleaseSkill(Action onFinish)
{
    // The flag is cleared in the same step that reads it, so a repeated release completes without
    // stacking the buff. ReInit arms it again for the next fight.
    if (std::exchange(isCanRelease, false))
        Game::battleMgr->armyBuffMgr.AddArmyBuff(cfg, ownerUnit->isPlayer);
    CompleteIfCasting(onFinish);
}

void SkillType16::OnStartPrepareSkill()
{
    PlaySound(SoundDefine::soundSkill_bossGoblin);
}

void SkillType16::ReleaseSkill(Action onFinish)
{
    ownerUnit->attackSpeedBuff.Add(cfg->parm1, cfg->parm2);
    ownerUnit->SetBloodlust(true, cfg->parm1);
    SkillBase::ReleaseSkill(onFinish);
}
