#pragma once

#include "engine/scene/Component.h"

// Finds routes of islands.
// TODO(#6): everything.
class Astar : public Component {
public:
    void AddObstacleByRowCol(int /*row*/, int /*col*/) {}
    bool RemoveObstacleByRowCol(int /*row*/, int /*col*/) { return false; }
};
