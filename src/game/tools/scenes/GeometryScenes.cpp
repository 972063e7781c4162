/*
 * Feeds markers, pointer presses and fixed settings into the game's own geometry and projectile
 * code, and shows or logs what comes back. The components do not call one another. What some share
 * is Game::islandMgr: one component fills it with islands from a map string, and the bound and
 * path components query it, so their answers hold for whatever islands it has at that moment. The
 * flight, in contrast, is laid out once at the start, and later frames only turn the flyer.
 */
#include "game/tools/scenes/GeometryScenes.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Binder.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Bullet.h"
#include "game/battle/BulletManager.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/GlobalGeometry.h"
#include "game/tools/ToolKit.h"

#include <cmath>

REGISTER_COMPONENT(TestMarker);
REGISTER_COMPONENT(TestIslands);
REGISTER_COMPONENT(TestBezier);
REGISTER_COMPONENT(TestBound);
REGISTER_COMPONENT(TestPath);
REGISTER_COMPONENT(TestBulletPos);
REGISTER_COMPONENT(TestCollision);

namespace {

// Must divide 360, since the loop steps by whole degrees: 20 gives steps of 18, while 7 would give
// steps of 51 and so 8 points instead of 7.
constexpr int kLoopPoints = 20;
// A quarter turn more, so that the flyer leaves the loop heading on.
constexpr int kRepeatedLoopPoints = 4;
constexpr float kLeastLoopRadius = 3;
constexpr float kGreatestLoopRadius = 6;
constexpr float kFlightSeconds = 5;
constexpr float kPathWidth = 0.06f;

} // namespace

void TestMarker::OnDrag(const PointerEvent& event)
{
    node->SetPosition(Camera::Main()->ScreenToWorld(event.position));
}

void TestIslands::Bind(Binder& bind)
{
    BIND_REQUIRED(res, width, height);
}

void TestIslands::OnCreate()
{
    Game::islandMgr->CreatePlatforms({.ID = -1, .res = res, .width = width, .height = height});
    for (const auto& [key, island] : Game::islandMgr->platforms) {
        island->SetIsCanClickFlag(false);
        island->SetIsCanClickSummonSoldiers(true);
        for (const Dir side : kSides)
            island->SetBridgeColliderState(side, island->IsBridgeShow(side));
    }
}

void TestBezier::Bind(Binder& bind)
{
    BIND_REQUIRED(move, p1, p3);
    BIND_FIELDS(p0, p2, controlPoints);
}

// Puts p1 behind the points already in controlPoints, so its loop is flown last, and then ends the
// path at p3 without a loop. With no other control points the path has 20 + 4 + 1 = 25 points. The
// whole flight takes kFlightSeconds however many loops there are, so more points mean a faster
// flyer.
void TestBezier::OnStart()
{
    controlPoints.push_back(p1->Position());
    targetPos = move->Position();
    std::vector<Vec2> points = CalcControlPoints();
    points.push_back(p3->Position());
    Tweens::AlongPath(move, std::move(points), kFlightSeconds).SetEasing(Ease::Linear);
}

std::vector<Vec2> TestBezier::CalcControlPoints() const
{
    std::vector<Vec2> points;
    for (const Vec2 point : controlPoints) {
        const std::vector<Vec2> loop = GetPaths(point, Random::Between(kLeastLoopRadius, kGreatestLoopRadius));
        points.insert(points.end(), loop.begin(), loop.end());
        points.insert(points.end(), loop.begin(), loop.begin() + kRepeatedLoopPoints);
    }
    return points;
}

// The circle's centre is (x + radius, y - radius), so the point itself is not on it. For (0, 0)
// and radius 3 the loop starts at (3, 0), is at (6, -3) after 5 steps and at (3, -6) after 10. The
// start is not repeated at the end.
std::vector<Vec2> TestBezier::GetPaths(Vec2 point, float radius)
{
    std::vector<Vec2> loop;
    for (int degrees = 0; degrees < 360; degrees += 360 / kLoopPoints) {
        const float angle = static_cast<float>(degrees) * Math::kPi / 180;
        loop.push_back({point.x + radius + radius * std::sin(angle), point.y - radius + radius * std::cos(angle)});
    }
    return loop;
}

// Nested blends give the curve: at a third of the way start, middle and end weigh 4/9, 4/9 and
// 1/9. The end itself is not among the three points.
std::array<Vec2, 3> TestBezier::CreatTwoBezierCurve(Vec2 start, Vec2 end, Vec2 middle)
{
    const auto at = [&](float t) { return Math::Lerp(Math::Lerp(start, middle, t), Math::Lerp(middle, end, t), t); };
    return {at(0), at(1.0f / 3), at(2.0f / 3)};
}

void TestBezier::Update()
{
    moveDir = targetPos.x > node->Position().x ? 1 : -1;
    move->SetRotation(Global::VectorAngle(move->Position(), targetPos, moveDir));
    // Comes last, because the two lines above need the place of the frame before to find the
    // heading.
    targetPos = move->Position();
}

void TestBound::Bind(Binder& bind)
{
    BIND_REQUIRED(startTf, endTf, clipedTF);
}

void TestBound::Update()
{
    clipedTF->SetPosition(Game::islandMgr->GetBoundPosition(startTf->Position(), endTf->Position()));
}

void TestPath::Bind(Binder& bind)
{
    BIND_REQUIRED(startTf, endTf, Line);
}

void TestPath::Update()
{
    // A search runs only after a marker has moved. The positions are stored before the search, so
    // a failed one is not repeated each frame, and the line then keeps its last shape.
    if (startTf->Position() == lastStartPos && endTf->Position() == lastEndPos)
        return;
    lastStartPos = startTf->Position();
    lastEndPos = endTf->Position();
    std::vector<Vec2> path;
    if (!Game::islandMgr->GetBattleUnitMovePath(lastStartPos, lastEndPos, path))
        return;
    path.insert(path.begin(), lastStartPos);
    Line->SetLine(path, kPathWidth);
}

void TestBulletPos::Bind(Binder& bind)
{
    BIND_REQUIRED(tranRoot, tranAttackTarget);
    BIND_FIELDS(id, bulletOffsetPos);
    BIND_HANDLERS(OnAttackAnimationFinish, OnClickAttack);
}

void TestBulletPos::OnStart()
{
    ToolKit::LoadTables();
    unit = BattleUnit::Create(id, true);
}

void TestBulletPos::Update()
{
    // The unit is checked here and on firing, so an id that yields no unit leaves the scene idle.
    if (unit)
        unit->Tick(Time::Delta());
}

void TestBulletPos::OnAttackAnimationFinish()
{
    const Ref<Bullet> bullet = unit ? BulletManager::GetBullet(unit->cfg->bulletId) : nullptr;
    if (!bullet)
        return;
    bullet->node->SetParent(tranRoot);
    // The offset is added as it stands, neither turned nor mirrored with the unit.
    bullet->node->SetPosition(unit->Position() + bulletOffsetPos);
    bullet->Fire(unit.get(), tranAttackTarget->Position(), [] {});
}

void TestCollision::Update()
{
    if (!Input::WasPointerPressed())
        return;
    const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    const bool isInside = Global::CheckPositionInRotationRect(point, node->Scale().x, node->Scale().y, *node, false);
    // The texts mean "collision" and "no collision".
    Log::Debug(isInside ? "碰撞" : "没有碰撞");
}
