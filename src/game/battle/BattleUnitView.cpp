/*
 * Shows a battle unit: its clips, walk, health bar, materials and death. Views are pooled, so
 * Create is followed by Init, which resets the looks that the last user left, and Remove ends the
 * tweens before the view goes back. Lasting materials pass through ShowMaterial, which remembers
 * them, while a hit flash sets the sprite directly and later returns to the remembered one. The
 * clips normally advance only when the unit ticks the animator.
 */
#include "game/battle/BattleUnitView.h"

#include "engine/core/Statics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/map/IslandManager.h"
#include "game/rules/Tools.h"

namespace {

const std::string kAttackClip = "att";
const std::string kSkillClip = "skill";
const std::string kWinClip = "win";

constexpr float kFullBarScale = 24;
constexpr float kBarHalfWidth = 0.2f;
constexpr Color kPlayerBarColor{0.4f, 0.87f, 0.24f};
constexpr Color kEnemyBarColor{0.98f, 0.28f, 0.24f};

constexpr float kFlashSeconds = 0.1f;
constexpr float kToppleSeconds = 0.3f;
constexpr float kToppleDegrees = 90;
constexpr float kToppleHop = 0.1f;
constexpr float kCorpseFadeSeconds = 5;
constexpr float kFadeOutSeconds = 2.5f;

} // namespace

REGISTER_COMPONENT(BattleUnitView);

// The pooled views belong to the scene, so the pool is reset with it.
const StaticReset BattleUnitView::reset(Lifetime::Scene, battleUnitPool);

void BattleUnitView::Bind(Binder& bind)
{
    WalkerView::Bind(bind);
    BIND_REQUIRED(hpSp, hpFrame);
    BIND_FIELDS(normalMaterial, myNormalMaterial, enermyNormalMaterial, whiteMaterial, redMaterial, glowRedMaterial,
                stoneMaterial);
}

Ref<BattleUnitView> BattleUnitView::Create()
{
    return TakeFrom(battleUnitPool, ResMgr::GetBattleUnitViewPrefab);
}

void BattleUnitView::Remove()
{
    // A tween left running would go on moving or fading a view that another unit may have taken by
    // then. Remove must be called once per use, as a second call would put the view into the pool
    // twice and hand it to two units.
    for (const Tween& tween : {moveTween, hitEffectDelaySeq, deathSeq, fadeSeq})
        tween.Kill();
    node->SetActive(false);
    battleUnitPool.push_back(this);
}

void BattleUnitView::Init(const std::string& look, const RoleProp& anchors)
{
    isNormalSkin = true;
    // From here on the clips move only through BattleUnit::Tick, which is why a frozen unit also
    // stops in mid-frame.
    animator->isManualUpdate = true;
    // Must come before ShowNormal, which shows whatever normalMaterial holds and makes it the one
    // that flashes return to.
    normalMaterial = myNormalMaterial;
    ShowNormal();
    HideHp();
    WalkerView::Init(look, anchors);
}

void BattleUnitView::ChangeLook(const std::string& look, const RoleProp& anchors)
{
    WalkerView::ChangeLook(look, anchors);
    // Comes after the base call, so that a unit in its other skin keeps that skin under the new
    // look.
    if (!isNormalSkin)
        animator->SetClips(ResMgr::GetBattleUnitFrameClips(res + "_1"));
}

void BattleUnitView::PlayAttack(float speed, Action onEnd)
{
    animator->Play(kAttackClip, std::move(onEnd), speed);
}

void BattleUnitView::PlaySkill(Action onEnd)
{
    animator->Play(kSkillClip, std::move(onEnd));
}

void BattleUnitView::PlayWin()
{
    animator->Play(kWinClip);
}

void BattleUnitView::PlayWinOnce()
{
    animator->Play(kWinClip, LoopType::Normal);
}

void BattleUnitView::AnimateByItself()
{
    animator->isManualUpdate = false;
}

bool BattleUnitView::IsPlayAttacking() const
{
    return animator->AnimationName() == kAttackClip;
}

void BattleUnitView::Pause()
{
    animator->Pause();
}

void BattleUnitView::Resume()
{
    animator->Resume();
}

void BattleUnitView::ChangeSkin(bool isNormal)
{
    // Clips are fetched and set only when the skin really changes, so a repeated call doesn't
    // disturb the one that is playing.
    if (std::exchange(isNormalSkin, isNormal) != isNormal)
        animator->SetClips(ResMgr::GetBattleUnitFrameClips(isNormal ? res : res + "_1"));
}

void BattleUnitView::GoToPosition(Vec2 destination, Action onFinished, Callback<Vec2> onPoint)
{
    movePath.clear();
    Game::islandMgr->GetBattleUnitMovePath(node->Position(), destination, movePath);
    // Without a path from the island manager, the unit walks straight to the destination.
    if (movePath.empty())
        movePath.push_back(destination);
    StartMoveByPath(std::move(movePath), std::move(onFinished), std::move(onPoint));
}

void BattleUnitView::ShowHp(bool isPlayer, Vec2 head)
{
    hpFrame->SetActive(true);
    hpFrame->SetLocalPosition({head.x - kBarHalfWidth, head.y});
    hpSp->SetColor(isPlayer ? kPlayerBarColor : kEnemyBarColor);
}

void BattleUnitView::HideHp()
{
    hpFrame->SetActive(false);
}

void BattleUnitView::SetHpProgress(float fraction)
{
    // Half health gives a scale of 12 out of 24. Nothing is clamped here, so the caller has to
    // keep the fraction between 0 and 1.
    hpSp->node->SetScale({kFullBarScale * fraction, 1});
}

void BattleUnitView::ShowMaterial(Material material)
{
    lastNormalMat = material;
    showSp->SetMaterial(material);
}

void BattleUnitView::HitEffect(bool isFireHit)
{
    showSp->SetMaterial(isFireHit ? redMaterial : whiteMaterial);
    // A second hit during a flash changes the colour but not the end: white at 0 and red at 0.06
    // both give way at 0.1. The material is looked up at that moment, so a unit that turns to
    // stone meanwhile comes out of the flash as stone.
    if (!hitEffectDelaySeq.IsActive())
        hitEffectDelaySeq = Tools::DelayTime(this, kFlashSeconds, [this] { showSp->SetMaterial(lastNormalMat); });
}

void BattleUnitView::ShowAttackBack(Vec2 from, float distance, float seconds, Ease ease)
{
    const Vec2 here = node->Position();
    // Pushed from (0, 0) by 1, a unit at (2, 0) aims for (3, 0), and the island manager then
    // bounds that point. A new push replaces the running one and starts from where the unit is
    // now.
    const Vec2 end = Game::islandMgr->GetBoundPosition(here, here + (here - from).Normalized() * distance);
    moveTween.Kill();
    moveTween = Tweens::ToPosition(node, end, seconds).SetEasing(ease);
}

void BattleUnitView::ShowDeath(Action onEnd)
{
    shadowTf->SetActive(false);
    // The empty frame would hang in the air over the body.
    HideHp();
    PlayIdel();

    const Ref<Node> sprite = showSp->node;
    // The body falls the way it faces: a unit that looks left turns by -90 degrees and lands 0.1
    // to the left.
    const float forward = Flipx() ? -1 : 1;
    // On the ground, also for one that is killed while a skill lifts it.
    const Vec2 landing{forward * kToppleHop, 0};
    // Turn and hop share the first 0.3 seconds, then the body fades for 5, so onEnd comes after
    // about 5.3 seconds.
    deathSeq = Tweens::Sequence(this)
                   .Then(Tweens::ToRotation(sprite, forward * kToppleDegrees, kToppleSeconds))
                   .Alongside(Tweens::HopToLocal(sprite, landing, kToppleHop, 1, kToppleSeconds))
                   .Then(Tweens::ToAlpha(showSp, 0, kCorpseFadeSeconds))
                   .OnDone(std::move(onEnd));
}

void BattleUnitView::FadeOut(float delay, Action onEnd)
{
    HideHp();
    fadeSeq.Kill();
    // The wait comes first, then body and shadow fade together. With a delay of 1, onEnd comes
    // after 3.5 seconds.
    fadeSeq = Tweens::Sequence(this)
                  .ThenWait(delay)
                  .Then(Tweens::ToAlpha(showSp, 0, kFadeOutSeconds))
                  .Alongside(Tweens::ToAlpha(shadowTf->Get<SpriteRenderer>(), 0, kFadeOutSeconds))
                  .OnDone(std::move(onEnd));
}
