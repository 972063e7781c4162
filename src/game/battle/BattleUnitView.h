#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/battle/WalkerView.h"

// The body of a battle unit, with its health bar and the looks of being hit and of dying.
class BattleUnitView : public WalkerView {
public:
    void Bind(Binder& bind) override;

    static Ref<BattleUnitView> Create();
    static int PooledCount() { return static_cast<int>(battleUnitPool.size()); }
    void Remove();

    void Init(const std::string& look, const RoleProp& anchors) override;
    void ChangeLook(const std::string& look, const RoleProp& anchors) override;

    // ---- Animation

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

    // ---- Looks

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

private:
    void ShowMaterial(Material material);

    static inline std::deque<Ref<BattleUnitView>> battleUnitPool;
    static const class StaticReset reset;

    // The bar's fill, inside its frame.
    Ref<SpriteRenderer> hpSp;
    Ref<Node> hpFrame;
    Material normalMaterial = Material::Default;
    Material myNormalMaterial = Material::Default;
    Material enermyNormalMaterial = Material::Default;
    Material whiteMaterial = Material::White;
    Material redMaterial = Material::Red;
    Material glowRedMaterial = Material::GlowRed;
    Material stoneMaterial = Material::Stone;

    Tween moveTween;
    Tween hitEffectDelaySeq;
    Tween deathSeq;
    Tween fadeSeq;
    // What a flash returns to.
    Material lastNormalMat = Material::Default;
    bool isNormalSkin = true;
};
