#pragma once

#include "engine/tween/Tween.h"
#include "game/city/Walker.h"

#include <memory>

class MainCityUnitView : public WalkerView {
public:
    static Ref<MainCityUnitView> Create();
    void Remove();

    void GoToPosition(Vec2 target, Action onArrived);
    // Unlike a path, this stops short of the point.
    void Stroll(float distance);

private:
    static inline std::deque<Ref<MainCityUnitView>> viewPool;
    static const class StaticReset reset;
};

// A hero who strolls about the city.
class MainCityUnit : public Walker {
public:
    static std::unique_ptr<MainCityUnit> Create(int unitId, Ref<MainCityUnitView> view);
    MainCityUnit(int unitId, Ref<MainCityUnitView> view) : Walker(unitId, view), uintView(view) {}
    ~MainCityUnit() { tweenPatrol.Kill(); }

    void RandomInitPos();
    // Walks and rests by turns, around that node.
    void GoPatrol(Ref<Node> belong);
    void Tick(float dt);
    void Remove();

private:
    void GoToPosition(Vec2 target, Action onArrived);
    void Move(float dt);
    void Rest(Ref<Node> belong);

    Ref<MainCityUnitView> uintView;
    Tween tweenPatrol;
};
