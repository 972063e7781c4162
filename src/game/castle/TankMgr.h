#pragma once

#include "engine/core/Callback.h"
#include "game/castle/CastleTypes.h"
#include "game/castle/PathMgr.h"
#include "game/castle/Pool.h"

namespace castle {

class Tank;

// An action that waits for so much of the level's time.
class DelayTask {
public:
    DelayTask(float seconds, Action action) : secondsLeft(seconds), action(std::move(action)) {}

    // True when the action has run.
    bool Tick(float dt);

private:
    float secondsLeft;
    Action action;
};

// Turns the units of a send into a stream of tanks on three lanes, and keeps both sides' tanks.
class TankMgr : public Component {
public:
    static inline Ref<TankMgr> Instance;

    // The path, moved to one side.
    static Route Lane(const Route& path, float offset);

    void Bind(Binder& bind) override;
    void Tick(float dt);

    void AddTanks(const Route& path, OwnState owner, Ref<Castle> target, int units, TankType type);
    void AddTank(std::shared_ptr<const Route> lane, OwnState owner, Ref<Castle> target, int units, TankType type);
    // Nothing when it is not on its way.
    void RemoveTank(Ref<Tank> tank);
    void ClearAllTanks();

    // Those that are still to leave count too.
    int GetMyTankCount() const { return static_cast<int>(myTanks.size() + myTasks.size()); }
    int GetEnermyTankCount() const { return static_cast<int>(enermyTanks.size() + enermyTasks.size()); }

private:
    void OnCreate() override;
    Pool<Tank>& PoolOf(TankType type) { return type == TankType::Type1 ? tankPool : tank2Pool; }
    std::vector<Ref<Tank>>& TanksOf(OwnState owner) { return owner == OwnState::Our ? myTanks : enermyTanks; }

    Prefab tankTemplate;
    Prefab tank2Template;
    Pool<Tank> tankPool;
    Pool<Tank> tank2Pool;
    std::vector<Ref<Tank>> myTanks;
    std::vector<Ref<Tank>> enermyTanks;
    std::vector<DelayTask> myTasks;
    std::vector<DelayTask> enermyTasks;
};

} // namespace castle
