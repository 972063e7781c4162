/*
 * Drives one unit leg by leg along its path. Path, target and owner must be set before the node is
 * activated, because that starts the first leg. Disabling clears the trip's state, so that the
 * tank can be used again.
 */
#include "game/castle/Tank.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/castle/Castle.h"
#include "game/fx/FrameAnimator.h"

REGISTER_COMPONENT(castle::Tank);

namespace castle {

void Tank::Bind(Binder& bind)
{
    BIND_REQUIRED(carSr, animator);
    BIND_FIELDS(moveSpeed, tankType);
}

void Tank::OnEnabled()
{
    ++tripNumber;
    // The zero tick puts the tank on its first point at once, so it does not show where its last
    // trip ended.
    if (path && !path->empty())
        Tick(0);
}

void Tank::OnDisabled()
{
    path = nullptr;
    curIndex = 0;
    leftTime = allTime = 0;
}

void Tank::Tick(float dt)
{
    animator->Tick(dt);
    if (leftTime > 0) {
        leftTime = std::max(0.0f, leftTime - dt);
        // The blend runs backwards because leftTime falls: with a quarter of the time left, the
        // tank is three quarters along. A leg of no length never gets here, so allTime is not
        // zero.
        node->SetPosition(Math::Lerp(nextPoint, lastPoint, leftTime / allTime));
    } else if (curIndex + 1 == path->size()) {
        targetCastle->OnTankEnter(this);
    } else {
        StartNextLeg();
    }
}

void Tank::StartNextLeg()
{
    lastPoint = path->at(curIndex);
    nextPoint = path->at(++curIndex);
    const Vec2 leg = nextPoint - lastPoint;
    node->SetPosition(lastPoint);
    // Straight down is flipped like leftward, straight up is not.
    carSr->SetFlipX(leg.x < 0 || (leg.x == 0 && leg.y < 0));
    animator->Play(ownState == OwnState::Our ? "mymove" : "enermymove");
    leftTime = allTime = leg.Length() / moveSpeed;
}

} // namespace castle
