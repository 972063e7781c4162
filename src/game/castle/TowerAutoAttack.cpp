/*
 * Overlap events keep enterTankList in order of entry, with tanks of both sides in it, and Tick
 * shoots at the first hostile one when the interval has passed. Hostility is worked out anew at
 * each use from the castle's present side, so the list needs no change when that side does.
 */
#include "game/castle/TowerAutoAttack.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/castle/BulletMgr.h"
#include "game/castle/Castle.h"
#include "game/castle/Tank.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(castle::TowerAutoAttack);

namespace castle {
namespace {

constexpr std::array<float, Castle::MaxLevel> LevelRadius{1, 1.05f, 1.1f, 1.15f, 1.2f};
constexpr Vec2 kMuzzle{0, 25};

} // namespace

void TowerAutoAttack::Bind(Binder& bind)
{
    BIND_REQUIRED(displaySp, quanGo, circleCollider2D);
    BIND_FIELDS(attackInterval);
}

void TowerAutoAttack::OnCreate()
{
    ownedCastle = node->GetInParents<Castle>();
    quanGo->SetActive(false);
}

void TowerAutoAttack::UpdateLevel(int level)
{
    // Levels count from 1, so level 3 gives a scale of 1.1; a level outside the table throws.
    node->SetScale(LevelRadius.at(level - 1));
}

bool TowerAutoAttack::IsHostile(const Tank& tank) const
{
    return tank.ownState != ownedCastle->ownState;
}

void TowerAutoAttack::OnOverlapBegin(Collider& other)
{
    const Ref<Tank> tank = other.Get<Tank>();
    if (!tank)
        return;
    enterTankList.push_back(tank);
    if (IsHostile(*tank))
        quanGo->SetActive(true);
}

void TowerAutoAttack::OnOverlapEnd(Collider& other)
{
    std::erase(enterTankList, other.Get<Tank>());
    if (enterTankList.empty())
        quanGo->SetActive(false);
}

void TowerAutoAttack::Tick(float dt)
{
    timeAcc += dt;
    if (timeAcc <= attackInterval)
        return;
    const auto target = std::ranges::find_if(enterTankList, [this](const Ref<Tank>& tank) { return IsHostile(*tank); });
    // The time is not reset without a shot, so after a quiet spell the first hostile tank is shot
    // at in the next tick, not a full interval later.
    if (target == enterTankList.end())
        return;
    BulletMgr::Instance->AddBullet(node->Position() + kMuzzle, *target);
    timeAcc = 0;
}

} // namespace castle
