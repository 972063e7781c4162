#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/frame/RoleProp.h"

#include <deque>

class FrameAnimator;
class SpriteRenderer;

// The pooled body of a battle unit: its animated sprite, its shadow and its health bar, and the walker that moves them
// along a path.
class BattleUnitView : public Component {
public:
    void Bind(Binder& bind) override;

    static Ref<BattleUnitView> Create();
    static int PooledCount() { return static_cast<int>(battleUnitPool.size()); }
    void Remove();

    // Puts on a look, and undoes whatever the last user left.
    void Init(const std::string& look, const RoleProp& anchors);
    const std::string& Res() const { return res; }

    // ---- Animation

    void PlayIdel();
    void PlayMove();
    void PlayAttack(float speed, Action onEnd);
    void PlaySkill(Action onEnd);
    void PlayWin();
    void PlayWinOnce();
    // For a unit that nobody ticks any more.
    void AnimateByItself();
    bool IsPlayAttacking() const;
    void Pause();
    void Resume();
    // The other skin is the look's name with "_1".
    void ChangeSkin(bool isNormal);

    // ---- Walking

    // Over bridges and through gates, where the way leads to another island.
    void GoToPosition(Vec2 destination, Action onFinished, Callback<Vec2> onPoint);
    void StartMoveByPath(std::vector<Vec2> path, Action onFinished, Callback<Vec2> onPoint);
    // A step of no length never arrives.
    void Move(float distance);
    void UpdateMoveDesPos(Vec2 point);
    void OnMovedToDes();
    // The point also becomes the current waypoint.
    void SetPosition(Vec2 point);
    Vec2 MoveDir() const { return moveDir; }

    // ---- Looks

    // True when it faces left.
    bool Flipx() const;
    void SetFlipx(bool facesLeft);
    void ShowHp(bool isPlayer, Vec2 head);
    void HideHp();
    void SetHpProgress(float fraction);
    void HitEffect(bool isFireHit);
    void ShowNormal() { ShowMaterial(normalMaterial); }
    void ShowGrowRed() { ShowMaterial(glowRedMaterial); }
    void ShowStone() { ShowMaterial(stoneMaterial); }
    // Slides away from a point, but never off the ground.
    void ShowAttackBack(Vec2 from, float distance, float seconds, Ease ease);
    bool IsKnockedBack() const { return moveTween.IsActive(); }
    void ShowDeath(Action onEnd);
    void FadeOut(float delay, Action onEnd);

    Ref<SpriteRenderer> showSp;
    Ref<FrameAnimator> animator;

private:
    void ShowMaterial(Material material);
    void TakeNextWaypoint();

    static inline std::deque<Ref<BattleUnitView>> battleUnitPool;
    static const class StaticReset reset;

    // The bar's fill, inside its frame.
    Ref<SpriteRenderer> hpSp;
    Ref<Node> hpFrame;
    Ref<Node> shadowTf;
    Material normalMaterial = Material::Default;
    Material myNormalMaterial = Material::Default;
    Material enermyNormalMaterial = Material::Default;
    Material whiteMaterial = Material::White;
    Material redMaterial = Material::Red;
    Material glowRedMaterial = Material::GlowRed;
    Material stoneMaterial = Material::Stone;

    Vec2 desMovePos;
    Vec2 moveDir;
    Action onMoveFinished;
    Callback<Vec2> onPointArrivaled;
    // The waypoints after desMovePos.
    std::vector<Vec2> movePath;
    Tween moveTween;
    Tween hitEffectDelaySeq;
    Tween deathSeq;
    Tween fadeSeq;
    // What a flash returns to.
    Material lastNormalMat = Material::Default;
    std::string res;
    RoleProp roleProp;
    bool isNormalSkin = true;
};
