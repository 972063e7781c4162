#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/rules/Dir.h"

class Platform;
class SpriteRenderer;

// The gate on one side of an island. It opens for walkers, and in a fight holds the attackers back until they break
// it. Its first two children are the pieces of wall beside it, which fall with it.
class Door : public Component {
public:
    void Bind(Binder& bind) override;

    // Without hit points an enemy's island has no gate on this side.
    void Init(float hp, Ref<Platform> island);

    float Hp() const { return curhp; }
    void SetHp(float hp);
    Dir GetDir() const { return dir; }
    Vec2 Position() const { return node->Position(); }
    // A random point along the gate.
    Vec2 AttackPosition() const;
    bool IsShow() const { return node->IsActiveItself(); }

    // An open gate closes by itself once nobody has passed for a while, but never during a fight.
    void Open();
    void Close();
    bool IsOpen() const;
    void OnUnitPass() { passAccTime = 0; }
    // Grows back, without hit points.
    void ShowWall();
    void OnBridegeShow();
    void OnBridegeHide();

    void DecHp(float damage);
    void Broken();
    bool IsDoorBroken() const { return curhp <= 0; }
    void ShowHitEffect(bool isFireHit);

    // The glow by which the tutorial points at the gate.
    void ShowDenfenseBreath();
    void HideDenfseBreath();

    Ref<SpriteRenderer> doorSr;
    Ref<SpriteRenderer> doorOpenedSr;
    Action OnDoorBroken;

private:
    void OnCreate() override;
    void Update() override;

    void ShowShieldAndGate();
    void ScaleBar(float fraction);
    Tween Flash(Ref<SpriteRenderer> sprite);

    Dir dir = Dir::Up;
    // The bar's fill, inside its frame.
    Ref<Node> hpTf;
    Ref<Node> hpFrame;
    Ref<Node> defenseGo;
    // A copy of the gate that adds its light to it.
    Ref<SpriteRenderer> glowSr;
    Material whiteMat = Material::White;
    Material normalMat = Material::Default;
    Material addMat = Material::Additive;

    Ref<Platform> owner;
    float curhp = 0;
    float maxHp = 0;
    float hpScale = 1;
    Ref<SpriteRenderer> connected1Sr;
    Ref<SpriteRenderer> connected2Sr;
    // The end of the wall's flash.
    Tween seq1;
    // The shield's own colour.
    Color dunColor;
    Tween dunSeq;
    Tween doorSeq;
    float passAccTime = 0;
};
