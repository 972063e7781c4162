/*
 * Flies projectiles from their node's position to a fixed point and reports the landing. Init must
 * come before Fire, since it stores the row that gives speed, flight and sound. Fire fixes the end
 * point and starts a tween, Tick only turns the picture on the way, and the tween's end leads to
 * Land, which returns the projectile to its pool and then runs the callback. The derived kinds add
 * a sprite or a burst and leave the flight to the base.
 */
#include "game/battle/Bullet.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/BulletManager.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/EffectManager.h"
#include "game/rules/GlobalGeometry.h"

#include <cmath>

namespace {

constexpr Vec2 kChestOffset{0, 0.2f};
constexpr float kHighArc = 0.5f;
constexpr float kLowArc = 0.2f;
constexpr float kSpinDegreesPerSecond = 1000;

} // namespace

REGISTER_COMPONENT(Bullet);
REGISTER_COMPONENT(BulletCommon);
REGISTER_COMPONENT(BulletBomb);

void Bullet::Bind(Binder& bind)
{
    BIND_FIELDS(isFireHit);
}

// A pooled projectile still carries the data of its last flight, so that is cleared here.
void Bullet::Init(const BulletCfg& cfg)
{
    jumpHeight = 0;
    bulletCfg = &cfg;
    targetUnit = nullptr;
    moveCallBack = nullptr;
}

void Bullet::Fire(Ref<BattleUnit> owner, BattleUnit& target, Action onLanded)
{
    targetUnit = &target;
    // The target's position is read once, so the flight doesn't follow it. The call is virtual,
    // which lets BulletCommon choose its sprite for aimed shots too.
    Fire(owner, target.Position() + kChestOffset, std::move(onLanded));
}

void Bullet::Fire(Ref<BattleUnit> owner, Vec2 point, Action onLanded, float duration, float height)
{
    lastPos = node->Position();
    targetPos = point + AimOffset(point);
    jumpHeight = height;
    ownerUnit = owner;
    moveCallBack = std::move(onLanded);
    moveType = bulletCfg->moveType;
    moveDir = point.x > lastPos.x ? 1 : -1;

    // Mirrored, because VectorAngle points back along the flight.
    node->SetScale({-scale, scale});
    node->SetActive(true);
    node->SetLocalRotation(0);
    // A distance of 3 at speed 6 takes 0.5 seconds. The distance is measured to the point before
    // AimOffset shifts it, and without a duration the row's moveSpeed must not be 0.
    StartFlight(duration > 0 ? duration : Distance(lastPos, point) / bulletCfg->moveSpeed);
    PlayFiringSound();
}

// A template's second child, if it has one, shifts the end of the flight, unless the target is too near for that.
Vec2 Bullet::AimOffset(Vec2 point) const
{
    if (node->ChildCount() < 2)
        return {};
    const float x = node->Position().x;
    const Vec2 mark = node->Child(1)->LocalPosition();
    // The shift is mirrored with the flight. At scale 1, a mark at -0.3 gives -0.3 toward the
    // right and 0.3 toward the left, so both end short of the point.
    const float shift = mark.x * scale * (point.x < x ? -1.0f : 1.0f);
    const bool isTooNear = shift > 0 && std::abs(x - (point.x + shift)) <= shift;
    return isTooNear ? Vec2{} : Vec2{shift, mark.y};
}

void Bullet::StartFlight(float duration)
{
    // A Line keeps this angle to the end, while an Arrow only starts with it and is turned along
    // its arc by Tick.
    if (moveType == MoveType::Line || moveType == MoveType::Arrow)
        node->SetLocalRotation(Global::VectorAngle(node->Position(), targetPos, moveDir));
    moveTween = moveType == MoveType::Line ? Tweens::ToPosition(node, targetPos, duration)
                                           : Tweens::HopTo(node, targetPos, ArcHeight(), 1, duration);
    moveTween.SetEasing(Ease::Linear).OnDone([this] { Land(); });
}

// Only an Arrow takes the height given to Fire. Throw uses the high arc, and the other kinds that
// hop use the low one.
float Bullet::ArcHeight() const
{
    if (moveType == MoveType::Arrow)
        return jumpHeight > 0 ? jumpHeight : kHighArc;
    return moveType == MoveType::Throw ? kHighArc : kLowArc;
}

void Bullet::PlayFiringSound() const
{
    if (bulletCfg->type == BulletType::Magic)
        Game::audioMgr->PlayMagicSound();
    else if (bulletCfg->type == BulletType::Arrow)
        Game::audioMgr->PlayArrowSound();
}

void Bullet::Land()
{
    // First, since no fight ends while a projectile counts as flying, and the hit may throw.
    const Action hit = moveCallBack;
    BulletManager::RecoverBullet(this);
    hit();
}

void Bullet::Stop()
{
    moveTween.Kill();
    moveCallBack = nullptr;
}

void Bullet::Tick(float /*dt*/)
{
    // Equal positions are skipped, since they give no direction to turn to.
    if (const Vec2 here = node->Position(); moveType == MoveType::Arrow && here != lastPos) {
        node->SetLocalRotation(Global::VectorAngle(lastPos, here, moveDir));
        lastPos = here;
    }
    if (bulletCfg->rotate)
        node->Rotate(moveDir * Time::Delta() * -kSpinDegreesPerSecond);
}

void BulletCommon::Bind(Binder& bind)
{
    Bullet::Bind(bind);
    BIND_REQUIRED(sprIcon);
}

void BulletCommon::Init(const BulletCfg& cfg)
{
    Bullet::Init(cfg);
    look = cfg.resSprite;
    if (!look.empty())
        sprIcon->SetSprite(ResMgr::GetBulletSprite(look));
}

void BulletCommon::Fire(Ref<BattleUnit> owner, Vec2 point, Action onLanded, float duration, float height)
{
    if (owner && owner->IsPvpEnemy() && !look.empty()) {
        if (const Sprite rival = Sprite::Load(std::string(ResMgr::bulletSpriteAltasUrl) + "/" + look + "_rival"))
            sprIcon->SetSprite(rival);
    }
    // Comes last because it makes the node visible, and because the owner is moved away here after
    // its final use above.
    Bullet::Fire(std::move(owner), point, std::move(onLanded), duration, height);
}

void BulletBomb::Fire(Ref<BattleUnit> owner, BattleUnit& target, Action onLanded)
{
    // The point is captured when firing, so the burst ignores where the target went. Nothing of
    // the projectile itself is captured, as it is back in the pool by the time this runs.
    BulletCommon::Fire(owner, target, [onLanded, point = target.Position()] {
        onLanded();
        EffectManager::ShowEffect("bombMan", point);
    });
}
