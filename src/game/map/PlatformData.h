#pragma once

#include "game/config/Rows.h"

#include <string>

// One island as its stage group's map string and its stage's row describe it. Tools::ParsePlatforms reads them.
struct PlatformData {
    static constexpr char kNoBridge = '0';
    static constexpr char kBridge = '1';
    // It still counts as a connection, but is not drawn and cannot be crossed.
    static constexpr char kRemovedBridge = '2';

    // The cell of the group's grid, counted row by row.
    int index = 0;
    int skinId = 0;
    // 0 for the player's home island.
    int stageId = 0;
    // One character for each side, in the order of Dir.
    std::string bridges;
    int wallId = 0;
    int topWallId = 0;
    int bottomWallId = 0;
    int leftWallId = 0;
    int rightWallId = 0;
    UnlockType unlockType = UnlockType::OccupyOne;
    StageType stageType = StageType::Normal;
    int row = 0;
    int col = 0;
    bool isPlayer = false;
    float upDoorHp = 0;
    float downDoorHp = 0;
    float leftDoorHp = 0;
    float rightDoorHp = 0;
};
