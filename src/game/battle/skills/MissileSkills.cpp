#include "game/battle/skills/MissileSkills.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/frame/Game.h"
#include "game/frame/SoundDefine.h"
#include "game/fx/EffectManager.h"
#include "game/rules/GlobalGeometry.h"
#include "game/rules/Tools.h"

namespace {

// On a longer throw than the first, the rectangle that hurts starts the second short of the aim.
constexpr float kShortThrow = 2;
constexpr float kHitFrameLead = 1.4f;
constexpr float kAxeFanDegrees = 2;

constexpr Vec2 kBombStartOffset{0, 0.28f};
constexpr float kBombLingerSeconds = 0.6f;

// The bomb itself is gone at once; what trails it may fade first.
void RetireBomb(Ref<Effect> bomb)
{
    const Ref<Node> body = bomb->node->Child(0);
    body->SetActive(false);
    Tools::DelayTime(bomb, kBombLingerSeconds, [bomb, body] {
        body->SetActive(true);
        // A flight takes all effects back.
        if (bomb->node->IsActiveItself())
            bomb->Remove();
    });
}

} // namespace

void SkillType23::ReleaseSkill(Action onFinish)
{
    const Vec2 from = ownerUnit->Position();
    PlaySound(SoundDefine::soundSkill_heroFlyAxe);
    ShowFlyEffect(from, targetPos, [victims = EnemiesAlongThrow(), damage = cfg->parm2] {
        for (const UnitPtr& victim : victims)
            Hurt(*victim, damage);
    });
    for (const float degrees : {kAxeFanDegrees, -kAxeFanDegrees})
        ShowFlyEffect(from, Global::RotateRound(targetPos, from, degrees), {});
    SkillBase::ReleaseSkill(onFinish);
}

// The skill's own effect is only the frame: its first child's scale is the size of the rectangle.
UnitList SkillType23::EnemiesAlongThrow()
{
    const Vec2 from = ownerUnit->Position();
    const Vec2 way = targetPos - from;
    const float length = way.Length();
    const Ref<Effect> frame =
        ShowEffect(strRes, length > kShortThrow ? from + way.Normalized() * (length - kHitFrameLead) : from);
    frame->node->SetRotation(Global::VectorAngle(from, targetPos, way.x > 0 ? 1 : -1));

    const Node& area = *frame->node->Child(0);
    UnitList enemies = Game::battleMgr->GetAllBattleUnit(!ownerUnit->isPlayer);
    std::erase_if(enemies, [&area](const UnitPtr& enemy) {
        return !Global::CheckPositionInRotationRect(enemy->Position(), area.Scale().x, area.Scale().y, area, false);
    });
    frame->Remove();
    return enemies;
}

void SkillType23::ShowFlyEffect(Vec2 from, Vec2 to, Action onArrived)
{
    ShowEffect(strRes + "_1", from, std::move(onArrived), to)->node->SetLocalRotation(0);
}

bool SkillType29::CanReleaseSkill(SkillTriggerType filter)
{
    if (!SkillBase::CanReleaseSkill(filter) || !ownerUnit->HasValidAttackTarget())
        return false;
    target = ownerUnit->AttackTarget().get();
    desPos = target->EmitPositionInWorld();
    return true;
}

void SkillType29::ReleaseSkill(Action onFinish)
{
    if (!target)
        desPos = targetPos;
    Shoot({});
    OnSkillAnimationEnd = [this, onFinish] { Shoot(Completion(onFinish)); };
}

void SkillType29::Shoot(Action onLanded)
{
    PlaySound(SoundDefine::soundSkill_bossHuskar);
    const Action hit = [this, onLanded] {
        if (target)
            Hurt(*target, cfg->parm1);
        onLanded();
    };
    ShowEffect(strRes, ownerUnit->EmitPositionInWorld(), hit, desPos);
}

bool SkillType31::CanReleaseSkill(SkillTriggerType filter)
{
    return SkillBase::CanReleaseSkill(filter) && ownerUnit->HasValidAttackTarget();
}

void SkillType31::ReleaseSkill(Action onFinish)
{
    CompleteAtClipEnd(onFinish);
    if (!ownerUnit->HasValidAttackTarget())
        return;
    const Ref<BattleUnit> target = ownerUnit->AttackTarget().get();
    const Vec2 desPos = target->Position();
    const Action burst = Later([=, this] {
        ShowEffect("bombGoblin", desPos);
        HitWithSplash(target, desPos);
    });
    const Ref<Effect> bomb = ShowEffect(strRes, ownerUnit->Position() + kBombStartOffset, {}, desPos);
    // It does not return to the pool by itself, and must do so even when the thrower is gone.
    bomb->onEffectEndEvent = [bomb, burst] {
        RetireBomb(bomb);
        burst();
    };
}
