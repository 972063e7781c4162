/*
 * Carries out the skills that hurt, stun, heal, lift or petrify everybody in an area. A release
 * picks its units through EnemiesNear or the battle manager and takes its radius, damage and
 * seconds from the parm fields of the row, whose order differs from skill to skill. Finishing the
 * cast is separate from hitting: it is left to CompleteAtClipEnd, to OnSkillAnimationEnd or, for
 * the lift, to a delay.
 */
#include "game/battle/skills/AreaSkills.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/frame/Game.h"
#include "game/frame/SoundDefine.h"
#include "game/fx/EffectManager.h"
#include "game/rules/GlobalGeometry.h"

namespace {

constexpr Vec2 kWindUpOffset{0, -0.2f};
constexpr Vec2 kLandingOffset{0, -0.1f};
constexpr Vec2 kMuzzleOffset{0, 0.38f};
constexpr Vec2 kGeyserOffset{0, 0.01f};
constexpr Vec2 kGazeOffset{0, 0.7f};

constexpr float kLiftHeight = 0.5f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kHoverSeconds = 0.1f;
constexpr float kLiftCastSeconds = 1;

} // namespace

bool SkillType21::CanReleaseSkill(SkillTriggerType filter)
{
    // The aim is noted at the check, whatever its answer, and ReleaseSkill later uses targetPos
    // without working it out again.
    targetPos = ownerUnit->EmitPositionInWorld();
    return SkillBase::CanReleaseSkill(filter);
}

void SkillType21::OnStartPrepareSkill()
{
    PlaySound(SoundDefine::soundSkill_heroBlade);
}

void SkillType21::ReleaseSkill(Action onFinish)
{
    CompleteAtClipEnd(onFinish);
    HurtEnemiesNear(targetPos, cfg->parm1, cfg->parm2);
}

void SkillType30::OnStartPrepareSkill()
{
    ShowEffect(strRes, ownerUnit->Position() + kWindUpOffset);
}

void SkillType30::ReleaseSkill(Action onFinish)
{
    SkillType21::ReleaseSkill(onFinish);
    PlaySound(SoundDefine::soundSkill_bossManHorses);
}

void SkillType22::ReleaseSkill(Action onFinish)
{
    // Copied into the closure below, so the second stun is centred on the place of take-off even
    // if the caster has moved by then.
    const Vec2 start = ownerUnit->Position();
    // Lasts until Land resumes the caster, when the effect sent to the aim ends.
    ownerUnit->Pause();
    ownerUnit->TurnToward(targetPos);
    PlaySound(SoundDefine::soundSkill_heroTauren);
    const Action land = [this, point = targetPos + kLandingOffset] { Land(point); };
    ShowEffect(strRes, start, land, targetPos)->SetFlipX(ownerUnit->Flipx());
    OnSkillAnimationEnd = [=, this] {
        SkillBase::ReleaseSkill(onFinish);
        StunEnemiesNear(start, cfg->parm1, cfg->parm2);
    };
}

void SkillType22::Land(Vec2 point)
{
    ownerUnit->Resume();
    const Action stun = [this, point] { StunEnemiesNear(point, cfg->parm3, cfg->parm4); };
    // The stun hangs on the effect's event and not on its end, and is dropped if the caster has
    // been removed by then.
    ShowEffectWithEvent(strRes + "_1", point, stun)->SetFlipX(ownerUnit->Flipx());
}

void SkillType22::StunEnemiesNear(Vec2 point, float radius, float seconds) const
{
    HurtAndStunEnemiesNear(point, radius, 0, seconds);
}

void SkillType24::ReleaseSkill(Action onFinish)
{
    const Vec2 start = ownerUnit->Position() + kMuzzleOffset;
    const bool isToRight = targetPos.x > start.x;
    // For a shot to the left the two points are swapped, to go with the mirroring by a scale of -1
    // below. An aim straight above or below counts as left.
    const float angle =
        isToRight ? Global::VectorAngle(targetPos, start, 1) : Global::VectorAngle(start, targetPos, -1);
    const auto turnAlongShot = [=](const Ref<Effect>& effect) {
        effect->node->SetScale({isToRight ? 1.0f : -1.0f, 1});
        effect->node->SetLocalRotation(angle);
    };
    // Runs when the shot lands. The turn was worked out at the release and is copied, so the burst
    // lies along the same line.
    const Action burst = [this, turnAlongShot] {
        turnAlongShot(ShowEffect(strRes + "_1", targetPos));
        HurtAndStunEnemiesNear(targetPos, cfg->parm2, cfg->parm3, cfg->parm1);
    };
    PlaySound(SoundDefine::soundSkill_heroCaptain);
    turnAlongShot(ShowEffect(strRes, start, burst, targetPos));
    OnSkillAnimationEnd = CompletionIfAlive(onFinish);
}

void SkillType25::ReleaseSkill(Action onFinish)
{
    CompleteAtClipEnd(onFinish);
    ShowEffect(strRes, ownerUnit->Position());
    PlaySound(SoundDefine::soundSkill_heroDeer);
    // Heal itself passes over the dead and those that cannot be healed, so the list needs no
    // filter.
    for (const UnitPtr& ally : Game::battleMgr->GetAllBattleUnit(ownerUnit->isPlayer))
        Heal(*ally, "skillEffectType4");
}

void SkillType28::ReleaseSkill(Action onFinish)
{
    PlaySound(SoundDefine::soundSkill_bossTidehunter);
    for (const UnitPtr& enemy : EnemiesNear(ownerUnit->Position(), cfg->parm2))
        Lift(enemy.get());
    // The toss takes 0.2 + 0.1 + 0.2 = 0.5 seconds, so the cast ends well after the enemies have
    // landed.
    After(kLiftCastSeconds, Completion(onFinish));
}

void SkillType28::Lift(Ref<BattleUnit> enemy)
{
    enemy->Pause();
    ShowEffect(strRes, enemy->Position() + kGeyserOffset);
    // Only the sprite is raised, in local height; the tween leaves the enemy's own position on the
    // ground.
    const Ref<Node> sprite = enemy->RoleTransform();
    Tweens::Sequence(enemy)
        .Then(Tweens::ToLocalY(sprite, kLiftHeight, kLiftSeconds))
        .ThenWait(kHoverSeconds)
        .Then(Tweens::ToLocalY(sprite, 0, kLiftSeconds))
        .OnDone([enemy, seconds = cfg->parm1] {
            // The enemy may have died in the air, and then it is neither resumed nor stunned. The
            // closure holds the enemy and a copy of the seconds, so it needs nothing from the
            // skill.
            if (enemy->IsAlive()) {
                enemy->Resume();
                enemy->SetDizzy(true, seconds);
            }
        });
}

void SkillType32::ReleaseSkill(Action onFinish)
{
    const Vec2 here = ownerUnit->Position();
    // There is no end action to guard, so this goes straight to the effect manager. The effect and
    // the stone below take their time from the same parm1.
    EffectManager::ShowEffect(strRes, here + kGazeOffset, nullptr, cfg->parm1)->SetFlipX(ownerUnit->Flipx());
    CompleteAtClipEnd(onFinish);
    for (const UnitPtr& enemy : EnemiesNear(here, cfg->parm2))
        enemy->SetStone(cfg->parm1);
}
