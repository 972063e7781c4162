/*
 * Decides when a skill is due and gives the skills their common tools for finishing, effects,
 * targets and summoning. Init must come first, because the rest reads the row it stores. A cast
 * goes from CanReleaseSkill through a skill's own ReleaseSkill to the one here, which resets the
 * time, the attack count and the release flag before it reports the end. Work put off until later
 * is wrapped by Later, which drops it if the caster has gone.
 */
#include "game/battle/skills/SkillBase.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleTools.h"
#include "game/battle/BattleUnit.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/fx/EffectManager.h"
#include "game/rules/Global.h"
#include "game/rules/Tools.h"

namespace {

// How long into a fight a hero's skill is first ready.
constexpr float kFirstHandCastSeconds = 3;
constexpr float kAutoReleaseDelay = 0.2f;
constexpr float kPopInSeconds = 0.2f;
constexpr int kLevelsPerSkillRow = 10;

} // namespace

void SkillBase::Init(const SkillCfg& row)
{
    // Only the address is kept, so the row must outlive the skill.
    cfg = &row;
    triggerType = row.triggerType;
    // Without a name of its own, a row of type 24 uses "skillEffectType24".
    strRes = row.res.empty() ? "skillEffectType" + ToText(row.type) : row.res;
    ReInit();
}

void SkillBase::ReInit()
{
    ResetCdAndCounter();
    // Starts the clock three seconds short of ready: with triggerData 10 it begins at 7, and with
    // 2 at -1.
    if (IsHandOperation())
        timeAcc = cfg->triggerData - kFirstHandCastSeconds;
}

void SkillBase::ResetCdAndCounter()
{
    IsInReleaseState = false;
    attackCounter = 0;
    timeAcc = 0;
    autoReleaseDelayRemaining = kAutoReleaseDelay;
}

bool SkillBase::CanReleaseSkill(SkillTriggerType filter)
{
    if (filter != SkillTriggerType::None && filter != triggerType)
        return false;
    switch (triggerType) {
    case SkillTriggerType::AttckCounter:
        return cfg->triggerData <= static_cast<float>(attackCounter);
    case SkillTriggerType::Time:
        return timeAcc >= cfg->triggerData;
    case SkillTriggerType::Probability:
        // Draws anew at each call, so asking twice gives the skill a second chance.
        return Random::Value() <= cfg->triggerData;
    case SkillTriggerType::HandOperation:
        return IsAutoReleaseDue();
    case SkillTriggerType::AttackHit:
        // Asking never makes this trigger due.
        return false;
    default:
        Log::Error("CanReleaseSkill triggerType error:=" + ToText(static_cast<int>(triggerType)));
        return false;
    }
}

// Asked once in each step.
bool SkillBase::IsAutoReleaseDue()
{
    if (timeAcc < cfg->triggerData || IsInReleaseState || !ownerUnit)
        return false;
    if (!(ownerUnit->isPlayer ? Global::isMyHandSkillAutoRelease : Global::isOtherHandSkillAutoRelease))
        return false;
    // Runs down only while the skill is ready and automatic release is on. If a step were 0.15
    // seconds, the first call would leave 0.05 and the second would answer yes. It is refilled by
    // ResetCdAndCounter, so until then further calls also say yes.
    autoReleaseDelayRemaining -= Game::kBattleStep;
    if (autoReleaseDelayRemaining > 0)
        return false;
    ResetHandAutoReleasePosition();
    return true;
}

void SkillBase::ReleaseSkill(Action onFinish)
{
    // Reset before the callback, so that whatever onFinish does finds the skill already starting
    // over.
    ResetCdAndCounter();
    onFinish();
}

Vec2 SkillBase::GetHandAutoReleasePosition() const
{
    return Game::battleMgr->GetSkillAutoReleasePosition(*ownerUnit, false);
}

float SkillBase::CdPercent() const
{
    // The comparison comes first, so a triggerData of 0 gives 1 and is not divided by. With 3 of
    // 12 seconds gone the result is 0.25.
    return timeAcc >= cfg->triggerData ? 1 : timeAcc / cfg->triggerData;
}

Action SkillBase::Later(Action action)
{
    // An empty action stays empty instead of becoming a wrapper that does nothing.
    if (!action)
        return {};
    // The caster is copied into the closure, so the check does not read through the skill and
    // comes before the action can touch it.
    return [caster = ownerUnit, action] {
        if (!caster || caster->IsRemoved())
            return;
        // Named so that it lives until the action has returned; a bare temporary would end before
        // the action began.
        const auto random = Game::battleMgr->UseFightRandom();
        action();
    };
}

void SkillBase::After(float seconds, Action action)
{
    Tools::DelayTime(this, seconds, Later(std::move(action)));
}

Action SkillBase::Completion(Action onFinish)
{
    // The qualified name matters: a virtual call would run the derived ReleaseSkill and cast
    // again.
    return [this, onFinish] { SkillBase::ReleaseSkill(onFinish); };
}

Action SkillBase::CompletionIfAlive(Action onFinish)
{
    return [this, onFinish] {
        if (ownerUnit->IsAlive())
            SkillBase::ReleaseSkill(onFinish);
    };
}

void SkillBase::CompleteIfCasting(Action onFinish)
{
    // Completing clears the flag, so a second call for the same cast does nothing.
    if (IsInReleaseState)
        SkillBase::ReleaseSkill(std::move(onFinish));
}

Ref<Effect> SkillBase::ShowEffect(const std::string& name, Vec2 position, Action onEnd, const std::any& parameter)
{
    return EffectManager::ShowEffect(name, position, Later(std::move(onEnd)), parameter);
}

Ref<Effect> SkillBase::ShowEffectWithEvent(const std::string& name, Vec2 position, Action onEvent, Action onEnd)
{
    const Ref<Effect> effect = ShowEffect(name, position, std::move(onEnd));
    effect->onEventCall = Later(std::move(onEvent));
    return effect;
}

void SkillBase::PlaySound(const char* name)
{
    Game::audioMgr->PlaySound(name);
}

Vec2 SkillBase::InFront(float x, float y) const
{
    // InFront(0.5, 0.1) lies 0.5 to the left of a caster that faces left, and 0.5 to the right
    // otherwise.
    return ownerUnit->Position() + Vec2{ownerUnit->Flipx() ? -x : x, y};
}

void SkillBase::FaceTargetPos() const
{
    // A target straight above or below makes the caster face left.
    ownerUnit->SetFlipx(targetPos.x <= ownerUnit->Position().x);
}

UnitList SkillBase::EnemiesNear(Vec2 point, float radius) const
{
    return Game::battleMgr->FindAllTargetsInDistanceForPosition(point, radius, ownerUnit.Get(), false);
}

void SkillBase::Hurt(BattleUnit& unit, float damage)
{
    unit.DecHp(BattleTools::CalcSkillDamage(damage, unit));
}

void SkillBase::HurtEnemiesNear(Vec2 point, float radius, float damage) const
{
    // The list is made once, before the first hit, so what the damage does cannot change who is
    // struck.
    for (const UnitPtr& enemy : EnemiesNear(point, radius))
        Hurt(*enemy, damage);
}

void SkillBase::HurtAndStunEnemiesNear(Vec2 point, float radius, float damage, float seconds) const
{
    for (const UnitPtr& enemy : EnemiesNear(point, radius)) {
        Hurt(*enemy, damage);
        enemy->SetDizzy(true, seconds);
    }
}

void SkillBase::HitWithSplash(Ref<BattleUnit> target, Vec2 point) const
{
    // The main target takes parm2 directly, without CalcSkillDamage, and even when it has left the
    // radius. Without a target the loop below leaves nobody out.
    if (target)
        target->DecHp(cfg->parm2);
    for (const UnitPtr& enemy : EnemiesNear(point, cfg->parm1)) {
        if (enemy.get() != target.Get())
            Hurt(*enemy, cfg->parm3);
    }
}

void SkillBase::Heal(BattleUnit& unit, const std::string& effectId) const
{
    if (!unit.IsAlive() || !unit.IsCanHeal())
        return;
    // The amount is parm2 for any skill that heals through here, so its row must hold it there.
    unit.AddHp(cfg->parm2);
    unit.AddEffect(effectId, 0);
}

int SkillBase::SummonIdByLevel() const
{
    // With parm1 at 500, level 1 gives 500 and level 3 gives 502. Only the remainder by ten
    // counts, so level 13 gives 502 again.
    return Math::ToInt(cfg->parm1) + ownerUnit->GetLevel() % kLevelsPerSkillRow - 1;
}

UnitPtr SkillBase::Summon(int id, Vec2 position, bool facesLeft) const
{
    // Without an owner the unit joins the player's side.
    UnitPtr unit = Game::battleMgr->AddBattleUnit(id, position, !ownerUnit || ownerUnit->isPlayer);
    if (unit) {
        unit->SetIsSummoned(true);
        unit->SetFlipx(facesLeft);
        if (ownerUnit && ownerUnit->IsPvpEnemy())
            unit->MarkPvpEnemry();
    }
    return unit;
}

void SkillBase::PopIn(const UnitPtr& unit)
{
    if (!unit)
        return;
    unit->Transform()->SetScale(0);
    // The tween is tied to the unit it scales, not to the skill that summoned it.
    Tweens::ToScale(unit->Transform(), 1, kPopInSeconds).SetOwner(unit.get());
}
