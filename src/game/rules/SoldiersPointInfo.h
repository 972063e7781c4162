#pragma once

#include "engine/core/Math.h"

// A cell of the grid on which units stand, in the island's own frame.
struct SoldiersPointInfo {
    static constexpr float kDrop = 1.05f;

    SoldiersPointInfo() = default;
    SoldiersPointInfo(float x, float y, bool isValid) : pos{x, y - kDrop}, isValid(isValid) {}

    Vec2 pos;
    bool isValid = false;
    float distance = -1; // from the centre cell
    int row = 0;
    int col = 0;
};

// Nearest to the centre first.
struct SoldiersPointInfoComparer {
    bool operator()(const SoldiersPointInfo& a, const SoldiersPointInfo& b) const { return a.distance < b.distance; }
};
