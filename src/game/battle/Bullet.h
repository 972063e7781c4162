#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleTypes.h"
#include "game/config/Rows.h"

#include <string>

class SpriteRenderer;

// A projectile. It flies from where it stands to a point, meeting nothing on the way; its callback decides what is hit.
// Then it goes to the pool of BulletManager.
class Bullet : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void Tick(float dt);
    virtual void Init(const BulletCfg& cfg);
    // At where the target stands now.
    virtual void Fire(Ref<BattleUnit> owner, BattleUnit& target, Action onLanded);
    // A duration of 0 follows from the row's speed, and a height of 0 from its kind of flight.
    virtual void Fire(Ref<BattleUnit> owner, Vec2 point, Action onLanded, float duration = 0, float height = 0);
    // Ends the flight without calling back.
    void Stop();

    Ref<BattleUnit> OwnerUnit() const { return ownerUnit; }

    // Its hit flashes red.
    bool isFireHit = false;

private:
    void OnCreate() override { scale = node->Scale().x; }

    Vec2 AimOffset(Vec2 point) const;
    void StartFlight(float duration);
    float ArcHeight() const;
    void PlayFiringSound() const;
    void Land();

    Action moveCallBack;
    const BulletCfg* bulletCfg = nullptr;
    Ref<BattleUnit> ownerUnit;
    Ref<BattleUnit> targetUnit;
    Vec2 targetPos;
    float scale = 1;
    Vec2 lastPos;
    MoveType moveType = MoveType::None;
    // 1 to the right, -1 to the left.
    float moveDir = 1;
    float jumpHeight = 0;
    Tween moveTween;
};

// A projectile that takes its picture from its row.
class BulletCommon : public Bullet {
public:
    void Bind(Binder& bind) override;
    void Init(const BulletCfg& cfg) override;
    using Bullet::Fire;
    // A ladder rival's wears its colours, where its kind has them.
    void Fire(Ref<BattleUnit> owner, Vec2 point, Action onLanded, float duration = 0, float height = 0) override;

private:
    Ref<SpriteRenderer> sprIcon;
    // Its row's sprite.
    std::string look;
};

// Bursts where its target stood.
class BulletBomb : public BulletCommon {
public:
    using BulletCommon::Fire;
    void Fire(Ref<BattleUnit> owner, BattleUnit& target, Action onLanded) override;
};
