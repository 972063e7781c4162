/*
 * Turns a send into a timed stream of tanks. AddTanks makes one delayed task for each unit, and
 * when Tick finds a task due, the task calls AddTank, which takes a tank from the pool of its
 * type, sets it up and lists it under its side. RemoveTank takes it off the list and hands it back
 * to the pool. Tick moves the tanks before it runs the tasks, so a new tank makes its first move
 * in the tick after it appears.
 */
#include "game/castle/TankMgr.h"

#include "engine/scene/Binder.h"
#include "game/castle/Castle.h"
#include "game/castle/Tank.h"

#include <array>
#include <cmath>

REGISTER_COMPONENT(castle::TankMgr);

namespace castle {
namespace {

constexpr int kReadyTanks = 10;
constexpr int kLanes = 3;
constexpr float kLaneGap = 20;
constexpr float kWaveGap = 30;

// The land is seen at a slant, so the lanes of a diagonal road do not lie at right angles to it.
Vec2 SideOf(Vec2 leg)
{
    constexpr float kNearlyStraight = Math::kPi / 10;
    const float slope = std::abs(std::atan2(leg.y, leg.x));
    float turn = leg.x * leg.y < 0 ? 60 : 120;
    // A leg of (10, 1) slopes by about 6 degrees, under the limit of 18, and takes the right
    // angle; one of (10, 10) slopes by 45 and keeps its 120.
    if (slope < kNearlyStraight || std::abs(slope - Math::kPi / 2) < kNearlyStraight)
        turn = 90;
    // A route that passes a castle's centre twice has a leg of no length, and so of no side.
    return Affine::From({}, turn, Vec2::All(1)).ApplyToVector(leg.Normalized());
}

// Last first, since one that arrives leaves the list.
void TickTanks(const std::vector<Ref<Tank>>& tanks, float dt)
{
    for (auto i = std::ssize(tanks) - 1; i >= 0; --i)
        tanks[i]->Tick(dt);
}

void TickTasks(std::vector<DelayTask>& tasks, float dt)
{
    // From the back, so that an erase shifts no task still to be visited. An action must not
    // change this same list while it runs.
    for (auto i = std::ssize(tasks) - 1; i >= 0; --i) {
        if (tasks[i].Tick(dt))
            tasks.erase(tasks.begin() + i);
    }
}

} // namespace

bool DelayTask::Tick(float dt)
{
    secondsLeft -= dt;
    if (secondsLeft > 0)
        return false;
    action();
    return true;
}

void TankMgr::Bind(Binder& bind)
{
    BIND_REQUIRED(tankTemplate, tank2Template);
}

void TankMgr::OnCreate()
{
    Instance = this;
    tankPool.Fill(tankTemplate, node, kReadyTanks);
    tank2Pool.Fill(tank2Template, node, kReadyTanks);
}

void TankMgr::Tick(float dt)
{
    TickTanks(myTanks, dt);
    TickTanks(enermyTanks, dt);
    TickTasks(myTasks, dt);
    TickTasks(enermyTasks, dt);
}

Route TankMgr::Lane(const Route& path, float offset)
{
    Route lane = path;
    // Where both legs of an inner position shift by 20, the halves add up to the same 20 that the
    // ends get.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 shift = SideOf(path[i] - path[i - 1]) * offset;
        // Two legs share each inner position.
        lane[i - 1] += i == 1 ? shift : shift / 2;
        lane[i] += i + 1 == path.size() ? shift : shift / 2;
    }
    return lane;
}

void TankMgr::AddTanks(const Route& path, OwnState owner, Ref<Castle> target, int units, TankType type)
{
    // The time it takes to drive the gap between two waves: at a moveSpeed of 60, 30 / 60 gives
    // half a second.
    const float waveSeconds = kWaveGap / PoolOf(type).Peek()->moveSpeed;
    const auto laneAt = [&](float offset) { return std::make_shared<const Route>(Lane(path, offset)); };
    const std::array lanes{laneAt(-kLaneGap), laneAt(0), laneAt(kLaneGap)};

    std::vector<DelayTask>& tasks = owner == OwnState::Our ? myTasks : enermyTasks;
    for (int unit = 0; unit < units; ++unit) {
        // Unit 7 leaves in wave 2 on lane 1, the middle one. Wave 0 has no delay and leaves in the
        // next tick.
        const int wave = unit / kLanes;
        tasks.emplace_back(waveSeconds * static_cast<float>(wave),
                           [=, this, lane = lanes[unit % kLanes]] { AddTank(lane, owner, target, 1, type); });
    }
}

void TankMgr::AddTank(std::shared_ptr<const Route> lane, OwnState owner, Ref<Castle> target, int units, TankType type)
{
    const Ref<Tank> tank = PoolOf(type).Take();
    // Read here, before the lane is moved into the tank.
    tank->node->SetPosition(lane->at(0));
    tank->node->SetName((owner == OwnState::Our ? "my_" : "enermy_") + target->node->Name());
    tank->path = std::move(lane);
    tank->ownState = owner;
    tank->targetCastle = target;
    tank->Count = units;
    TanksOf(owner).push_back(tank);
    tank->node->SetActive(true);
}

void TankMgr::RemoveTank(Ref<Tank> tank)
{
    if (!tank->node->IsActiveItself())
        return;
    // The list is chosen by ownState, so that must not change while the tank is listed.
    std::erase(TanksOf(tank->ownState), tank);
    PoolOf(tank->tankType).PutBack(tank);
}

void TankMgr::ClearAllTanks()
{
    for (const std::vector<Ref<Tank>>* tanks : {&myTanks, &enermyTanks}) {
        // Each call has to shorten the list, so a listed tank must be active, or RemoveTank would
        // pass it over.
        while (!tanks->empty())
            RemoveTank(tanks->back());
    }
    myTasks.clear();
    enermyTasks.clear();
}

} // namespace castle
