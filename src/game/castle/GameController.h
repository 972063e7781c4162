#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace castle {

class Arrow;
class Castle;
class Level;

// The player's orders. A press on an own castle starts an arrow, a sweep over others adds theirs, and letting go over
// a castle sends half the units of each there.
class GameController : public Component {
public:
    static inline Ref<GameController> Instance;

    void Bind(Binder& bind) override;
    void Tick(float dt);

    void TryAddArrowFrowCastle(Ref<Castle> source, bool isPassingOver);
    void SetCurOverCastle(Ref<Castle> hovered);
    // The finger has let go.
    void CheckAndDealOperationAction();
    void ClearAllArrow();

    Ref<Level> curLevelInst;

private:
    void OnCreate() override { Instance = this; }
    void DropArrowsOfLostCastles();

    Prefab arrowTemplate;
    Ref<Castle> curOverCastle;
    std::vector<Ref<Arrow>> arrowList;
};

} // namespace castle
