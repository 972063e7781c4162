#pragma once

#include "game/data/SerializationDict.h"

#include <vector>

// One bracket of trophies: how many players the ladder takes it to hold, and what their armies are made of.
struct PVPBattleData {
    // A new army of the bracket, as counts by unit id.
    SerializationDict<int, int> GetSoldiersDict() const;

    int maxTrophyCount = 0;
    int minSoliders = 0;
    int maxSoliders = 0;
    int count = 0;
    std::vector<int> soliderIdArr;
    std::vector<float> soliderWeightArr;
    // By how much each weight may vary.
    std::vector<float> soliderRangeArr;
    std::vector<int> heroIdArr;
    std::vector<float> heroRateArr;
};
