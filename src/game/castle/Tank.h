#pragma once

#include "game/castle/CastleTypes.h"
#include "game/castle/PathMgr.h"

class FrameAnimator;
class SpriteRenderer;

namespace castle {

// One unit on its way. It sets off when it is activated, and hands itself to its target at the end of its path.
class Tank : public Component {
public:
    static constexpr float perAngle = 22.5f;

    void Bind(Binder& bind) override;
    void Tick(float dt);

    // Tanks are used again, so whoever remembers one must remember this too.
    int TripNumber() const { return tripNumber; }

    float moveSpeed = 200;
    TankType tankType = TankType::Type1;
    std::shared_ptr<const Route> path;
    Ref<Castle> targetCastle;
    int Count = 1;
    OwnState ownState = OwnState::None;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void StartNextLeg();

    Ref<SpriteRenderer> carSr;
    Ref<FrameAnimator> animator;

    int tripNumber = 0;
    // The leg that it is on, which ends at path[curIndex].
    std::size_t curIndex = 0;
    Vec2 lastPoint;
    Vec2 nextPoint;
    float leftTime = 0;
    float allTime = 0;
};

} // namespace castle
