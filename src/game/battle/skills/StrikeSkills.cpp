/*
 * Hits, stuns, freezes or poisons enemies around a point, with distances, amounts and times taken
 * from the parm fields of the skill's row. Where CanReleaseSkill is overridden it also asks for an
 * enemy to strike, and may note that target for the cast. ReleaseSkill either acts at once or
 * starts effects and bullets whose callbacks do the harm later, and it arranges when onFinish
 * runs. Those callbacks read targetPos or desPos when they run, so moving the aim in between moves
 * the strike.
 */
#include "game/battle/skills/StrikeSkills.h"

#include "engine/core/Random.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Bullet.h"
#include "game/battle/BulletManager.h"
#include "game/config/ConfigTables.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/fx/Effect.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalLists.h"

namespace {

constexpr float kBlowRadius = 1.5f;
constexpr float kBlowEffectHeight = 0.06f;
constexpr float kBlowPushSeconds = 0.5f;

constexpr float kSlamReach = 0.265f;
constexpr float kSlamEffectHeight = 0.2f;

constexpr int kArrowCount = 25;
// Drawn separately for x and y, so the arrows land in a square of side 0.8 around the aim, while
// Hit measures its circle from the aim itself.
constexpr float kArrowScatter = 0.4f;
constexpr float kArrowTimeDrift = 0.05f;
constexpr float kArrowArc = 3;
constexpr int kArrowWhistleCount = 6;
constexpr float kArrowWhistleInterval = 0.1f;

constexpr Vec2 kPoisonStart{0.5f, 0.6f};

// The casters that have a voice of their own.
constexpr int kSlamBossId = 501001;
constexpr int kSlamHeroId = 160;
constexpr int kBoltBossId = 501003;

} // namespace

bool SkillType7::CanReleaseSkill(SkillTriggerType filter)
{
    // The same point and radius as in ReleaseSkill, so the trigger waits until the blow could
    // reach somebody. The search runs only after the base test has passed.
    return SkillBase::CanReleaseSkill(filter) && !EnemiesNear(InFront(cfg->parm4), kBlowRadius).empty();
}

void SkillType7::ReleaseSkill(Action onFinish)
{
    CompleteAtClipEnd(onFinish);
    const Vec2 startPos = InFront(cfg->parm4);
    ShowEffect(strRes, InFront(cfg->parm3, kBlowEffectHeight))->SetFlipX(ownerUnit->Flipx());
    PlaySound(SoundDefine::soundSkill_heroDwarf);
    for (const UnitPtr& enemy : EnemiesNear(startPos, kBlowRadius)) {
        if (enemy->CheckAndShowAttackBack(startPos, cfg->parm1, kBlowPushSeconds, Ease::OutQuad))
            Hurt(*enemy, cfg->parm2);
    }
}

void SkillType8::ReleaseSkill(Action onFinish)
{
    StartWave(Math::ToInt(cfg->parm1), onFinish);
}

// Each blast starts the next from its own frame event: parm1 = 3 gives calls with 3, 2 and 1, and
// the last one completes the skill. The effect's clip must have a single frame event, because each
// event would continue the chain. A count of 0 still gives one blast, since the count is tested
// after the damage.
void SkillType8::StartWave(int wavesLeft, Action onFinish)
{
    ShowEffectWithEvent(strRes, targetPos, [=, this] {
        if (Global::GameStatus != GAMESTATUS::FIGHTING)
            return;
        HurtEnemiesNear(targetPos, cfg->parm4, cfg->parm3);
        if (wavesLeft > 1)
            StartWave(wavesLeft - 1, onFinish);
        else if (ownerUnit->IsAlive())
            SkillBase::ReleaseSkill(onFinish);
    });
}

bool SkillType10::CanReleaseSkill(SkillTriggerType filter)
{
    return SkillBase::CanReleaseSkill(filter) && !EnemiesNear(InFront(kSlamReach), cfg->parm2).empty();
}

void SkillType10::ReleaseSkill(Action onFinish)
{
    // The row keeps the stun seconds in parm1, ahead of radius and damage, so the order here
    // differs from the numbering.
    HurtAndStunEnemiesNear(InFront(kSlamReach), cfg->parm2, cfg->parm3, cfg->parm1);
    ShowEffect(strRes, InFront(kSlamReach, kSlamEffectHeight));
    OnSkillAnimationEnd = CompletionIfAlive(onFinish);
    if (ownerUnit->id == kSlamBossId)
        PlaySound(SoundDefine::soundSkill_bossFishWarrior);
    else if (ownerUnit->id == kSlamHeroId)
        PlaySound(SoundDefine::soundSkill_heroSavage);
}

void SkillType12::ReleaseSkill(Action onFinish)
{
    HurtEnemiesNear(targetPos, cfg->parm1, cfg->parm2);
    CompleteIfCasting(onFinish);
}

void SkillType13::ReleaseSkill(Action onFinish)
{
    // The skill completes at once while the freeze waits for the frame event, so Freeze takes
    // whatever target the caster has by then.
    ShowEffectWithEvent(strRes, targetPos, [this] { Freeze(); });
    SkillBase::ReleaseSkill(onFinish);
}

void SkillType13::Freeze() const
{
    const UnitPtr target = ownerUnit->AttackTarget();
    if (target)
        target->SetFrozen(true, cfg->parm2);
    // The target is frozen wherever it stands, even beyond parm3, and is taken off the list so
    // that it uses up none of the parm1 places. With parm1 = 2 and five enemies in the circle, the
    // target among them, two of the other four are drawn: three freeze in all.
    UnitList others = EnemiesNear(targetPos, cfg->parm3);
    std::erase(others, target);
    for (const UnitPtr& enemy : Global::Take(Global::RandomSortList(others), Math::ToInt(cfg->parm1)))
        enemy->SetFrozen(true, cfg->parm2);
}

void SkillType15::OnStartPrepareSkill()
{
    FaceTargetPos();
    PlaySound(SoundDefine::soundSkill_heroArcher);
}

void SkillType15::ReleaseSkill(Action onFinish)
{
    // Set before the volley, so the cast still completes when FireVolley finds no arrow row and
    // returns early.
    CompleteAtClipEnd(onFinish);
    FireVolley();
    PlaySound(SoundDefine::soundSkill_heroArcher_1);
    Tweens::Sequence(this)
        .ThenWait(kArrowWhistleInterval)
        .ThenCall([] { PlaySound(SoundDefine::soundSkill_bossHuskar); })
        .SetRounds(kArrowWhistleCount);
}

void SkillType15::FireVolley()
{
    const BulletCfg* arrowCfg = BulletCfgMgr::Instance().GetDataByID(ownerUnit->cfg->bulletId);
    if (arrowCfg == nullptr)
        return;
    float seconds = Distance(ownerUnit->Position(), targetPos) / arrowCfg->moveSpeed;
    Action onLanded = Later([this] { Hit(); });
    for (int i = 0; i < kArrowCount; i++) {
        // The drift adds up from arrow to arrow, so the flight times wander: the 25th arrow can be
        // as much as 25 * 0.05 = 1.25 seconds off the computed time.
        seconds += Random::Between(-kArrowTimeDrift, kArrowTimeDrift);
        const Vec2 scatter{Random::Between(-kArrowScatter, kArrowScatter),
                           Random::Between(-kArrowScatter, kArrowScatter)};
        const Ref<Bullet> arrow = BulletManager::GetBullet(arrowCfg->ID);
        arrow->node->SetPosition(ownerUnit->EmitPositionInWorld());
        // The first pass takes the callback and leaves null for the other 24 arrows, so the damage
        // falls once, with the arrow fired first, even if a later one is quicker.
        arrow->Fire(ownerUnit, targetPos + scatter, std::exchange(onLanded, nullptr), seconds, kArrowArc);
    }
}

void SkillType15::Hit() const
{
    for (const UnitPtr& enemy : EnemiesNear(targetPos, cfg->parm1)) {
        enemy->ShowHitEffect(false);
        Hurt(*enemy, cfg->parm2);
    }
}

// More than a test: when it passes it stores the target and its position, which ReleaseSkill and
// Hit then use.
bool SkillType17::CanReleaseSkill(SkillTriggerType filter)
{
    if (!SkillBase::CanReleaseSkill(filter) || !ownerUnit->HasValidAttackTarget())
        return false;
    target = ownerUnit->AttackTarget().get();
    desPos = target->Position();
    return true;
}

void SkillType17::ReleaseSkill(Action onFinish)
{
    CompleteAtClipEnd(onFinish);
    // Without a target the bolt goes to the aim. Otherwise it flies to where the target stood at
    // the trigger and does not follow it.
    if (!target)
        desPos = targetPos;
    if (const Ref<Bullet> bolt = BulletManager::GetBullet(ownerUnit->cfg->bulletId)) {
        bolt->node->SetPosition(ownerUnit->EmitPositionInWorld());
        bolt->Fire(ownerUnit, desPos, Later([this] { Hit(); }));
    }
}

void SkillType17::Hit()
{
    ShowEffect(strRes, desPos);
    if (ownerUnit->id == kBoltBossId)
        PlaySound(SoundDefine::soundSkill_bossFish);
    HitWithSplash(target, desPos);
}

void SkillType19::OnStartPrepareSkill()
{
    if (ownerUnit->HasValidAttackTarget())
        targetPos = ownerUnit->TargetPosition();
}

bool SkillType19::CanReleaseSkill(SkillTriggerType filter)
{
    return SkillBase::CanReleaseSkill(filter) && ownerUnit->AttackTarget();
}

void SkillType19::ReleaseSkill(Action onFinish)
{
    const Action burst = [this] { Burst(); };
    ShowEffect(strRes, InFront(kPoisonStart.x, kPoisonStart.y), burst, targetPos);
    CompleteAtClipEnd(onFinish);
}

void SkillType19::Burst()
{
    Game::audioMgr->PlaySound("sound_eff_impact_CM_atk", [] { PlaySound("sound_eff_impact_poison"); });
    // Here the plain name is the flying effect and "_1" the burst; SkillType20 uses the two names
    // the other way round.
    ShowEffect(strRes + "_1", targetPos);
    for (const UnitPtr& enemy : EnemiesNear(targetPos, cfg->parm1))
        enemy->SetPoison(Math::ToInt(cfg->parm2), cfg->parm3, cfg->parm4);
}
