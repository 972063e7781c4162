/*
 * Keeps a hero walking to random points, with a short rest after each. GoPatrol picks a point,
 * Tick moves the view towards it, arrival calls Rest, and a delayed call from there starts
 * GoPatrol again. Views are taken from a shared pool and go back to it in Remove, after which the
 * unit has no view and its Tick does nothing.
 */
#include "game/city/MainCityUnit.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "game/config/Rows.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/rules/Tools.h"

REGISTER_COMPONENT(MainCityUnitView);
const StaticReset MainCityUnitView::reset(Lifetime::Scene, viewPool);

namespace {

constexpr float kRoamRadius = 2;
constexpr float kPace = 1.5f;
constexpr float kShortestRest = 0.5f;
constexpr float kLongestRest = 2.5f;

} // namespace

Ref<MainCityUnitView> MainCityUnitView::Create()
{
    return TakeFrom(viewPool, ResMgr::GetMainCityViewPrefab);
}

void MainCityUnitView::Remove()
{
    // The callback points to a unit that may soon be destroyed, so it must not stay with a pooled
    // view.
    onMoveFinished = nullptr;
    node->SetActive(false);
    viewPool.push_back(this);
}

void MainCityUnitView::GoToPosition(Vec2 target, Action onArrived)
{
    UpdateMoveDesPos(target);
    onMoveFinished = std::move(onArrived);
}

void MainCityUnitView::Stroll(float distance)
{
    if (Step(distance))
        onMoveFinished();
}

std::unique_ptr<MainCityUnit> MainCityUnit::Create(int unitId, Ref<MainCityUnitView> view)
{
    view->node->SetName("mainCityUnit" + ToText(unitId));
    return std::make_unique<MainCityUnit>(unitId, view);
}

void MainCityUnit::RandomInitPos()
{
    uintView->node->SetPosition(Random::InUnitDisc() * kRoamRadius);
}

void MainCityUnit::GoPatrol(Ref<Node> belong)
{
    // Patrol lasts only until GoToPosition sets Move, the one state in which Tick moves the view.
    SwitchToState(BattleUnitState::Patrol);
    GoToPosition(belong->Position() + Random::InUnitDisc() * kRoamRadius, [this, belong] { Rest(belong); });
}

void MainCityUnit::Rest(Ref<Node> belong)
{
    // An inactive view ends the round here: no rest is timed, and so no next walk starts.
    if (!uintView->node->IsActiveItself())
        return;
    tweenPatrol.Kill();
    SwitchToState(BattleUnitState::Idle);
    tweenPatrol =
        Tools::DelayTime(uintView, Random::Between(kShortestRest, kLongestRest), [this, belong] { GoPatrol(belong); });
}

void MainCityUnit::GoToPosition(Vec2 target, Action onArrived)
{
    SwitchToState(BattleUnitState::Move);
    uintView->GoToPosition(target, std::move(onArrived));
}

void MainCityUnit::Tick(float dt)
{
    if (!uintView)
        return;
    uintView->animator->Tick(dt);
    if (unitState == BattleUnitState::Move)
        Move(dt);
}

void MainCityUnit::Move(float dt)
{
    uintView->Stroll(cfg.moveSpeed * kPace * dt);
}

void MainCityUnit::Remove()
{
    tweenPatrol.Kill();
    // The field is emptied first, so a second Remove does not put the view into the pool twice.
    if (const auto view = std::exchange(uintView, nullptr))
        view->Remove();
}
