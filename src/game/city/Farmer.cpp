/*
 * Moves one farmer through his round: a wait at home, the doorstep, the work spot, the doorstep
 * and home again. Each step passes the next as a callback, run either when the view arrives or
 * when the single timer tweenWork ends. Tick advances the walking, while the timers run on the
 * farm. The views come from a pool and go back to it on removal, so a new farmer resets what the
 * last one left.
 */
#include "game/city/Farmer.h"

#include "engine/core/Statics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/city/Farm.h"
#include "game/config/Rows.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/rules/Tools.h"

REGISTER_COMPONENT(FarmerView);
// Empties the pool with the scene, whose nodes the views belong to.
const StaticReset FarmerView::reset(Lifetime::Scene, farmerViewPool);

namespace {

constexpr Vec2 kDoorstep{0, -0.3f};
constexpr Vec2 kWorkPoint{0, 0.05f};
constexpr float kPace = 2;
constexpr float kHurry = 1.5f;
constexpr float kSecondsOnDoorstep = 0.5f;
constexpr float kSecondsAtWork = 1.8f;
constexpr float kSecondsAtHome = 1;

} // namespace

void FarmerView::Bind(Binder& bind)
{
    WalkerView::Bind(bind);
    BIND_REQUIRED(sprRes, sprPanic);
}

Ref<FarmerView> FarmerView::Create()
{
    return TakeFrom(farmerViewPool, ResMgr::GetFarmerViewPrefab);
}

void FarmerView::Remove()
{
    ShowPanicSpr(false);
    // The callback captures the farmer, who may be gone while the view lies in the pool.
    onMoveFinished = nullptr;
    node->SetActive(false);
    farmerViewPool.push_back(this);
}

void FarmerView::SetRes(const Sprite& goods)
{
    sprRes->SetSprite(goods);
}

void FarmerView::SetIsShowRes(bool isShown)
{
    sprRes->node->SetActive(isShown);
}

void FarmerView::ShowPanicSpr(bool isShown, Action onBlinked)
{
    if (!panicEffect)
        panicEffect.emplace(sprPanic);
    panicEffect->ShowPanicSpr(isShown, std::move(onBlinked));
}

std::shared_ptr<Farmer> Farmer::Create(int unitId, Ref<FarmerView> view, Ref<Farm> farm, Vec2 door)
{
    view->node->SetName("farmer");
    return std::make_shared<Farmer>(unitId, view, farm, door);
}

// A pooled view can still carry the last farmer's goods and stand where he stopped.
Farmer::Farmer(int unitId, Ref<FarmerView> view, Ref<Farm> owner, Vec2 door)
    : Walker(unitId, view), farmerView(view), housePos(door), farm(owner)
{
    view->ShowPanicSpr(false);
    view->SetIsShowRes(false);
    view->SetPosition(door);
}

void Farmer::Tick(float dt)
{
    if (isPanic || !farmerView)
        return;
    farmerView->animator->Tick(dt);
    // Comes last because an arrival can remove the farmer and clear farmerView in the middle of
    // Move.
    if (unitState == BattleUnitState::Move)
        farmerView->Move(GetMoveSpeed() * dt);
}

float Farmer::GetMoveSpeed() const
{
    // With a configured speed of 1 he walks at 2 in peace and at 3 in a fight.
    return cfg.moveSpeed * kPace * (farm->IsFighting() ? kHurry : 1);
}

// The goods are set now but stay hidden until the way home. He counts as inside until the delay
// ends, so a fight that begins before then doesn't send him home.
void Farmer::GotoWork(Ref<Node> spot, bool isTree, const Sprite& goods, float delay)
{
    tranTarget = spot;
    farmerView->SetRes(goods);
    Wait(delay, [this, isTree] {
        isInHouse = false;
        isFellingWood = isTree;
        GoToPosition(housePos + kDoorstep, [this] {
            SwitchToState(BattleUnitState::Idle);
            Wait(kSecondsOnDoorstep, [this] { WalkToSpot(); });
        });
    });
}

void Farmer::WalkToSpot()
{
    GoToPosition(tranTarget->Position() + kWorkPoint, [this] {
        SwitchToState(BattleUnitState::Idle);
        Farm::ShakeAtcion(tranTarget, isFellingWood);
        Wait(kSecondsAtWork, [this] { GotoHouse(true); });
    });
}

// Comes back by way of the doorstep, the same route he left by. The pending wait is killed first,
// or it would later send him off somewhere else.
void Farmer::GotoHouse(bool showGoods, Action onInside)
{
    farmerView->SetIsShowRes(showGoods);
    tweenWork.Kill();
    GoToPosition(housePos + kDoorstep,
                 [this, onInside] { GoToPosition(housePos, [this, onInside] { GoInside(onInside); }); });
}

void Farmer::GoInside(const Action& onInside)
{
    SwitchToState(BattleUnitState::Idle);
    farmerView->SetIsShowRes(false);
    // Set before onInside, which checks whether all farmers are in and would otherwise miss this
    // one.
    isInHouse = true;
    onInside();
    // If onInside closed the door, this farmer has been removed by now and Wait starts nothing.
    Wait(kSecondsAtHome, [this] { farm->FarmerGotoWork(*this, 0); });
}

void Farmer::GoToPosition(Vec2 point, Action onArrived)
{
    SwitchToState(BattleUnitState::Move);
    farmerView->StartMoveByPath({point}, std::move(onArrived));
}

// Only one wait is pending at a time: a new one replaces the old, and a removed farmer gets none.
void Farmer::Wait(float seconds, Action then)
{
    tweenWork.Kill();
    if (farmerView)
        tweenWork = Tools::DelayTime(farm, seconds, std::move(then));
}

// A killed wait is not resumed when the mark is done, so a farmer caught standing needs a new
// order. One caught walking keeps his path and goes on.
void Farmer::SetIsPanic(bool panics)
{
    isPanic = panics;
    if (panics)
        tweenWork.Kill();
    farmerView->ShowPanicSpr(panics, [this] { SetIsPanic(false); });
}

void Farmer::Hide()
{
    if (farmerView)
        farmerView->node->SetActive(false);
}

void Farmer::Remove()
{
    tweenWork.Kill();
    // Cleared before the view is handed back, so a second Remove can't put the same view into the
    // pool twice.
    if (const auto view = std::exchange(farmerView, nullptr))
        view->Remove();
}
