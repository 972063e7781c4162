#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/castle/Pool.h"

namespace castle {

class Tank;

// A tower's shot. It is lobbed at where its target stood, and destroys that tank if it touches any on the way.
class OcupyBullet : public Component, public OverlapListener {
public:
    void Bind(Binder& bind) override;
    void SetTarget(Ref<Tank> tank);
    void Tick(float dt) { flight.Advance(dt); }

private:
    void OnDisabled() override { flight.Kill(); }
    void OnOverlapBegin(Collider& other) override;

    float speed = 500;
    Ref<Tank> target;
    int targetTrip = 0;
    Tween flight;
};

// Keeps the towers' bullets.
class BulletMgr : public Component {
public:
    static inline Ref<BulletMgr> Instance;

    void Bind(Binder& bind) override;
    void Tick(float dt);

    void AddBullet(Vec2 position, Ref<Tank> target);
    // Nothing when it is not in flight.
    void RemoveBullet(Ref<OcupyBullet> bullet);
    void ClearAllBullets();

private:
    void OnCreate() override;

    Prefab bulletTemplate;
    Pool<OcupyBullet> bulletPool;
    std::vector<Ref<OcupyBullet>> bulletInScene;
};

} // namespace castle
