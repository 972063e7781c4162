/*
 * Lobs pooled bullets at tanks and takes the tanks off the field when hit. AddBullet places a
 * bullet and aims it, Tick advances the flights by the time it is given, and a bullet returns to
 * the pool through RemoveBullet, whether it touched something or reached the end of its arc.
 */
#include "game/castle/BulletMgr.h"

#include "engine/scene/Binder.h"
#include "game/castle/Tank.h"
#include "game/castle/TankMgr.h"

REGISTER_COMPONENT(castle::OcupyBullet);
REGISTER_COMPONENT(castle::BulletMgr);

namespace castle {
namespace {

constexpr int kReadyBullets = 30;
constexpr float kArcHeight = 100;
constexpr float kScaleAtTop = 1.2f;
constexpr float kLaunchAngle = 90;
// It makes most of its turn early.
constexpr float kEarlyTime = 0.3f;
constexpr float kEarlyTurn = 0.8f;

// Both results lie half a turn from the launch angle of 90, one to each side: -90 to the right,
// 270 to the left. A target higher up halves them to -45 or 135.
float LandingAngle(Vec2 way)
{
    const float angle = way.x >= 0 ? -90 : 270;
    return way.y > 0 ? angle / 2 : angle;
}

} // namespace

void OcupyBullet::Bind(Binder& bind)
{
    BIND_FIELDS(speed);
}

void OcupyBullet::SetTarget(Ref<Tank> tank)
{
    target = tank;
    // Remembered because the tank may be on another trip by the time of the hit; OnOverlapBegin
    // spares it then.
    targetTrip = tank->TripNumber();
    const Vec2 aim = tank->node->Position();
    const Vec2 way = aim - node->Position();
    const float seconds = way.Length() / speed;
    const float angle = LandingAngle(way);

    node->SetLocalRotation(kLaunchAngle);
    node->SetScale(1);
    // For 250 units at speed 500 the flight takes 0.5 seconds: the scale peaks at 0.25, and a
    // landing angle of -90 has reached -72 by 0.15.
    flight = Tweens::Sequence(this)
                 .SetClock(TweenClock::Own)
                 .Then(Tweens::HopTo(node, aim, kArcHeight, 1, seconds))
                 .At(0, Tweens::ToScale(node, kScaleAtTop, seconds / 2))
                 .At(seconds / 2, Tweens::ToScale(node, 1, seconds / 2))
                 .At(0, Tweens::ToRotation(node, angle * kEarlyTurn, seconds * kEarlyTime))
                 .At(seconds * kEarlyTime, Tweens::ToRotation(node, angle, seconds * (1 - kEarlyTime)))
                 .OnDone([this] { BulletMgr::Instance->RemoveBullet(this); });
}

void OcupyBullet::OnOverlapBegin(Collider&)
{
    if (target->TripNumber() == targetTrip)
        TankMgr::Instance->RemoveTank(target);
    BulletMgr::Instance->RemoveBullet(this);
}

void BulletMgr::Bind(Binder& bind)
{
    BIND_REQUIRED(bulletTemplate);
}

void BulletMgr::OnCreate()
{
    Instance = this;
    bulletPool.Fill(bulletTemplate, node, kReadyBullets);
}

void BulletMgr::Tick(float dt)
{
    // Last first, since one that lands leaves the list.
    for (auto i = std::ssize(bulletInScene) - 1; i >= 0; --i)
        bulletInScene[i]->Tick(dt);
}

void BulletMgr::AddBullet(Vec2 position, Ref<Tank> target)
{
    const Ref<OcupyBullet> bullet = bulletPool.Take();
    bullet->node->SetPosition(position);
    bullet->node->SetActive(true);
    // Comes after the placing, since the way and the flight time are measured from the node's
    // position.
    bullet->SetTarget(target);
    bulletInScene.push_back(bullet);
}

void BulletMgr::RemoveBullet(Ref<OcupyBullet> bullet)
{
    // Only a bullet still listed goes back, so a second removal cannot put it into the pool twice.
    if (std::erase(bulletInScene, bullet) > 0)
        bulletPool.PutBack(bullet);
}

void BulletMgr::ClearAllBullets()
{
    while (!bulletInScene.empty())
        RemoveBullet(bulletInScene.back());
}

} // namespace castle
