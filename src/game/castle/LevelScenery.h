#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace castle {

// Lays a road along each join of its level, and clears away the land's props that stand in the way. A level's
// template thus needs only its castles and bends.
class LevelScenery : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void LayRoad(Vec2 from, Vec2 to) const;
    void ClearProps(Vec2 from, Vec2 to, float reach) const;

    // Its children are the verge, the surface and the stones.
    Prefab roadTemplate;
    Color vergeColor;
    Color roadColor;
    Ref<Node> props;
};

} // namespace castle
