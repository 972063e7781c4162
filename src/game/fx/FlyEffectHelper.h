#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <vector>

class FlyEffectCell;

// Keeps one burst of icons together: when all have scattered it sends them on, and it reports the first and the last
// to arrive. The icons' callbacks keep it alive.
class FlyEffectHelper : public std::enable_shared_from_this<FlyEffectHelper> {
public:
    // Plays the collect sound of the kind.
    FlyEffectHelper(int propType, Action onFirstArrival, Action onLastArrival);

    void SetShowCount(int count) { showCount = count; }
    // An icon has scattered.
    void FlyStep1(Ref<FlyEffectCell> cell);
    // An icon has arrived.
    void FlyStep2(Ref<FlyEffectCell> cell);

private:
    std::vector<Ref<FlyEffectCell>> _effectCells;
    Action _firstFlyFinish;
    Action _flyFinish;
    int _totalFinishCount = 0;
    int _propType;
    int showCount = 0;
};
