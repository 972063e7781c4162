/*
 * Brings new units into the fight from effect callbacks, or moves the caster itself. Each kind
 * completes at its own moment: at once, at the end of an effect or clip, or at the crash. Units
 * that appear later get the facing the caster had at release, captured by value, because it may
 * have turned by then.
 */
#include "game/battle/skills/SummonSkills.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/frame/Game.h"
#include "game/frame/SoundDefine.h"
#include "game/fx/Effect.h"
#include "game/rules/GlobalGeometry.h"

namespace {

// The first id rises at the back, the second in front.
constexpr std::array<Vec2, 4> kBroodSpots{{{-0.25f, 0.2f}, {-0.25f, -0.2f}, {0.25f, 0.2f}, {0.25f, -0.2f}}};

constexpr float kBehindVictim = 0.3f;
constexpr float kThrowFallsShort = 0.3f;

constexpr Vec2 kDropStart{2, 5};
constexpr float kCrashPushRadius = 0.5f;
constexpr float kCrashPushDistance = 0.3f;
constexpr float kCrashPushSeconds = 0.3f;

} // namespace

void SkillType3::ReleaseSkill(Action onFinish)
{
    // When no unit comes back there is nothing to mark, and the skill completes all the same.
    if (const UnitPtr unit = Game::battleMgr->AddBattleUnit(Math::ToInt(cfg->parm1), targetPos, true))
        unit->SetIsSummoned(true);
    CompleteIfCasting(onFinish);
}

bool SkillType6::CanReleaseSkill(SkillTriggerType filter)
{
    if (!SkillBase::CanReleaseSkill(filter))
        return false;
    // The brood rises around this point even if the caster is moved before its clip releases the
    // skill.
    bornPos = ownerUnit->Position();
    return true;
}

void SkillType6::ReleaseSkill(Action onFinish)
{
    PlaySound(SoundDefine::soundSkill_bossGoblinWomen);
    for (const Vec2 spot : kBroodSpots) {
        const int id = Math::ToInt(spot.y > 0 ? cfg->parm1 : cfg->parm3);
        const Vec2 point = bornPos + spot;
        const Action hatch = [=, this, facesLeft = ownerUnit->Flipx()] { Summon(id, point, facesLeft); };
        // Only the effect at the last spot carries the completion, so onFinish is not run four
        // times. The spots are compared by value and must therefore differ from one another.
        ShowEffectWithEvent(strRes, point, hatch, spot == kBroodSpots.back() ? CompletionIfAlive(onFinish) : nullptr);
    }
}

bool SkillType11::CanReleaseSkill(SkillTriggerType filter)
{
    return SkillBase::CanReleaseSkill(filter) && isCanRelease;
}

void SkillType11::OnSetAttackTarget(BattleUnit& target)
{
    // Takes over once the first jump has cleared isCanRelease. With parm2 = 2, a new target 2 away
    // sets off a jump and one 1.9 away does not.
    if (!isCanRelease && Distance(target.Position(), ownerUnit->Position()) >= cfg->parm2)
        ownerUnit->ReleaseSkill();
}

// Only the jump over a gate is aimed, and a gate may guard nobody.
Vec2 SkillType11::GetHandAutoReleasePosition() const
{
    const BattleMgr& battle = *Game::battleMgr;
    if (battle.IsDoorBroken() || battle.GetAllBattleUnit(!ownerUnit->isPlayer).empty())
        return ownerUnit->Position();
    return SkillBase::GetHandAutoReleasePosition();
}

void SkillType11::ReleaseSkill(Action onFinish)
{
    if (!ownerUnit->IsAlive())
        return;
    isCanRelease = false;
    if (!Game::battleMgr->IsDoorBroken()) {
        ownerUnit->SetPosition(targetPos);
        SkillBase::ReleaseSkill(onFinish);
    } else if (const UnitPtr victim = Game::battleMgr->FindAssassinAttackTarget(*ownerUnit)) {
        JumpBehind(victim, onFinish);
    }
}

void SkillType11::JumpBehind(const UnitPtr& victim, Action onFinish)
{
    ownerUnit->SetFlipx(!ownerUnit->Flipx());
    // The victim's facing decides where its back is: one at x = 4 facing left gets the caster at
    // 4.3, one facing right at 3.7.
    ownerUnit->SetPosition(victim->Position() + Vec2{victim->Flipx() ? kBehindVictim : -kBehindVictim, 0});
    // The victim is held weakly, so waiting for the clip to end does not keep a removed unit
    // alive; lock then yields null as the target.
    OnSkillAnimationEnd = [this, onFinish, noted = std::weak_ptr(victim)] {
        SkillBase::ReleaseSkill(onFinish);
        ownerUnit->SetAttackTarget(noted.lock());
    };
}

bool SkillType18::CanReleaseSkill(SkillTriggerType filter)
{
    // Asking has a side effect: the companion reappears as soon as the cool-down is full, even if
    // the base test then refuses the cast. It stays hidden unless this method keeps being called.
    if (CdPercent() == 1)
        ownerUnit->ChangeSkin(true);
    return SkillBase::CanReleaseSkill(filter);
}

void SkillType18::ReleaseSkill(Action onFinish)
{
    ownerUnit->ChangeSkin(false);
    PlaySound(SoundDefine::soundSkill_heroHulk);
    const Vec2 hand = ownerUnit->EmitPositionInWorld();
    const Vec2 farthest = Game::battleMgr->GetMaxDistanceUnitPosition(*ownerUnit);
    // Lands 0.3 short of the farthest unit, on the line back to the hand: from (0, 0) towards a
    // unit at (5, 0) that is (4.7, 0).
    targetPos = farthest + (hand - farthest).Normalized() * kThrowFallsShort;
    const Action land = [this, facesLeft = ownerUnit->Flipx()] { Summon(SummonIdByLevel(), targetPos, facesLeft); };
    ShowEffect(strRes, hand, land, targetPos);
    SkillBase::ReleaseSkill(onFinish);
}

void SkillType20::ReleaseSkill(Action onFinish)
{
    const bool facesLeft = ownerUnit->Flipx();
    // The fall starts 5 above the aim and 2 back against the caster's facing: facing right with
    // the aim at (6, 1), it starts at (4, 6).
    const Vec2 start = targetPos + Vec2{facesLeft ? kDropStart.x : -kDropStart.x, kDropStart.y};
    // Two effects in a row: the end of the fall starts the landing effect, whose frame event runs
    // Crash. The cast lasts until then, since only Crash completes it.
    const Action land = [=, this] {
        ShowEffectWithEvent(strRes, targetPos, [=, this] { Crash(facesLeft, onFinish); });
    };
    const Ref<Effect> falling = ShowEffect(strRes + "_1", start, land, targetPos);
    falling->node->SetLocalRotation(Global::VectorAngle(start, targetPos, targetPos.x > start.x ? -1 : 1));
}

void SkillType20::Crash(bool facesLeft, Action onFinish)
{
    PlaySound(SoundDefine::soundSkill_heroDwarf);
    PopIn(Summon(SummonIdByLevel(), targetPos, facesLeft));
    HurtAndStunEnemiesNear(targetPos, cfg->parm3, cfg->parm4, cfg->parm2);
    // The push has its own radius of 0.5, whatever parm3 is, and unlike in SkillType7 the damage
    // does not depend on its result.
    for (const UnitPtr& enemy : EnemiesNear(targetPos, kCrashPushRadius))
        enemy->CheckAndShowAttackBack(targetPos, kCrashPushDistance, kCrashPushSeconds, Ease::OutQuad);
    SkillBase::ReleaseSkill(onFinish);
}
