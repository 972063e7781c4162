#include "game/battle/BattleUnitView.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/map/IslandManager.h"
#include "game/rules/Tools.h"

namespace {

const std::string kIdleClip = "idel";
const std::string kMoveClip = "move";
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

const StaticReset BattleUnitView::reset(Lifetime::Scene, battleUnitPool);

void BattleUnitView::Bind(Binder& bind)
{
    BIND_REQUIRED(showSp, hpSp, hpFrame, shadowTf, animator);
    BIND_FIELDS(normalMaterial, myNormalMaterial, enermyNormalMaterial, whiteMaterial, redMaterial, glowRedMaterial,
                stoneMaterial);
}

Ref<BattleUnitView> BattleUnitView::Create()
{
    if (battleUnitPool.empty())
        return ResMgr::GetBattleUnitViewPrefab().Instantiate<BattleUnitView>(Game::islandMgr->tranSoldiersRoot);
    const Ref<BattleUnitView> oldest = battleUnitPool.front();
    battleUnitPool.pop_front();
    oldest->node->SetActive(true);
    return oldest;
}

void BattleUnitView::Remove()
{
    for (const Tween& tween : {moveTween, hitEffectDelaySeq, deathSeq, fadeSeq})
        tween.Kill();
    node->SetActive(false);
    battleUnitPool.push_back(this);
}

void BattleUnitView::Init(const std::string& look, const RoleProp& anchors)
{
    res = look;
    roleProp = anchors;
    isNormalSkin = true;
    animator->isManualUpdate = true;
    animator->SetClips(ResMgr::GetBattleUnitFrameClips(res));

    shadowTf->GetComponent<SpriteRenderer>()->SetColor(Color::White());
    shadowTf->SetScale(roleProp.shadowScale);
    shadowTf->SetLocalPosition(roleProp.shadowPos);
    shadowTf->SetActive(true);

    showSp->SetColor(Color::White());
    showSp->node->SetLocalRotation(0);
    showSp->node->SetLocalPosition({});

    normalMaterial = myNormalMaterial;
    ShowNormal();
    HideHp();
    PlayIdel();
}

void BattleUnitView::PlayIdel()
{
    animator->Play(kIdleClip);
}

void BattleUnitView::PlayMove()
{
    animator->Play(kMoveClip);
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
    if (std::exchange(isNormalSkin, isNormal) != isNormal)
        animator->SetClips(ResMgr::GetBattleUnitFrameClips(isNormal ? res : res + "_1"));
}

void BattleUnitView::GoToPosition(Vec2 destination, Action onFinished, Callback<Vec2> onPoint)
{
    movePath.clear();
    Game::islandMgr->GetBattleUnitMovePath(node->Position(), destination, movePath);
    if (movePath.empty())
        movePath.push_back(destination);
    StartMoveByPath(std::move(movePath), std::move(onFinished), std::move(onPoint));
}

void BattleUnitView::StartMoveByPath(std::vector<Vec2> path, Action onFinished, Callback<Vec2> onPoint)
{
    if (path.empty()) {
        Log::Error("BattleUnit StartMoveByPath===>" + node->Name());
        return;
    }
    movePath = std::move(path);
    onMoveFinished = std::move(onFinished);
    onPointArrivaled = std::move(onPoint);
    TakeNextWaypoint();
}

void BattleUnitView::TakeNextWaypoint()
{
    UpdateMoveDesPos(movePath.front());
    movePath.erase(movePath.begin());
}

void BattleUnitView::UpdateMoveDesPos(Vec2 point)
{
    desMovePos = point;
    moveDir = (point - node->Position()).Normalized();
    SetFlipx(moveDir.x < 0);
}

void BattleUnitView::Move(float distance)
{
    const Vec2 from = node->Position();
    moveDir = (desMovePos - from).Normalized();
    const Vec2 to = from + moveDir * distance;
    node->SetPosition(to);
    if ((desMovePos - to).SqrLength() >= distance * distance)
        return;

    if (movePath.empty()) {
        OnMovedToDes();
    } else {
        onPointArrivaled(desMovePos);
        TakeNextWaypoint();
    }
}

void BattleUnitView::OnMovedToDes()
{
    node->SetPosition(desMovePos);
    onMoveFinished.CallOnce();
    onPointArrivaled.CallOnce(node->Position());
}

void BattleUnitView::SetPosition(Vec2 point)
{
    node->SetPosition(point);
    desMovePos = point;
}

bool BattleUnitView::Flipx() const
{
    return showSp->FlipX();
}

void BattleUnitView::SetFlipx(bool facesLeft)
{
    showSp->SetFlipX(facesLeft);
    shadowTf->SetLocalPosition({facesLeft ? roleProp.shadowPos.x : -roleProp.shadowPos.x, roleProp.shadowPos.y});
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
    if (!hitEffectDelaySeq.IsActive())
        hitEffectDelaySeq = Tools::DelayTime(this, kFlashSeconds, [this] { showSp->SetMaterial(lastNormalMat); });
}

void BattleUnitView::ShowAttackBack(Vec2 from, float distance, float seconds, Ease ease)
{
    const Vec2 here = node->Position();
    const Vec2 end = Game::islandMgr->GetBoundPosition(here, here + (here - from).Normalized() * distance);
    moveTween.Kill();
    moveTween = Tweens::Move(node, end, seconds).SetEase(ease);
}

void BattleUnitView::ShowDeath(Action onEnd)
{
    shadowTf->SetActive(false);
    // The empty frame would hang in the air over the body.
    HideHp();
    PlayIdel();

    const Ref<Node> sprite = showSp->node;
    const float forward = Flipx() ? -1 : 1;
    // On the ground, also for one that is killed while a skill lifts it.
    const Vec2 landing{forward * kToppleHop, 0};
    deathSeq = Tweens::Sequence(this)
                   .Append(Tweens::Rotate(sprite, forward * kToppleDegrees, kToppleSeconds))
                   .Join(Tweens::LocalJump(sprite, landing, kToppleHop, 1, kToppleSeconds))
                   .Append(Tweens::Fade(showSp, 0, kCorpseFadeSeconds))
                   .OnComplete(std::move(onEnd));
}

void BattleUnitView::FadeOut(float delay, Action onEnd)
{
    HideHp();
    fadeSeq.Kill();
    fadeSeq = Tweens::Sequence(this)
                  .AppendInterval(delay)
                  .Append(Tweens::Fade(showSp, 0, kFadeOutSeconds))
                  .Join(Tweens::Fade(shadowTf->GetComponent<SpriteRenderer>(), 0, kFadeOutSeconds))
                  .OnComplete(std::move(onEnd));
}
