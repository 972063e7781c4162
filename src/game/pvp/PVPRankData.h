#pragma once

#include "game/data/SerializationDict.h"

#include <string>

// One row of the ladder or of the challengers: a rival, or the player.
struct PVPRankData {
    std::string name;
    std::string avatar;
    std::string avatarUrl;
    int rank = 0;  // from 1; 0 for a challenger
    int index = 0; // in the order of making
    int trophyCount = 0;
    int glory = 0;
    int soldiersCount = 0;
    int soldiersLimitCount = 0;
    SerializationDict<int, int> solidersDict; // counts by unit id
    bool isPlayerSelf = false;
};
