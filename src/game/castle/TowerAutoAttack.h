#pragma once

#include "engine/physics/Collider.h"

class SpriteRenderer;

namespace castle {

class Castle;
class Tank;

// The range of a tower. Once a second it shoots at the tank of another side that has been inside the longest.
class TowerAutoAttack : public Component, public OverlapListener {
public:
    void Bind(Binder& bind) override;
    void Tick(float dt);
    void UpdateLevel(int level);

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
    bool IsHostile(const Tank& tank) const;

    Ref<SpriteRenderer> displaySp;
    // Shows that it has been alerted.
    Ref<Node> quanGo;
    Ref<CircleCollider> circleCollider2D;
    float attackInterval = 1;

    float timeAcc = 0;
    Ref<Castle> ownedCastle;
    std::vector<Ref<Tank>> enterTankList;
};

} // namespace castle
