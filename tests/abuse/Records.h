#pragma once

#include <string>
#include <vector>

// What must hold of the player's saved records after any play, any kill and any clock: each one reads whole, no
// balance or count is negative, and the progress names only stage groups, islands, units and levels that the tables
// have. It reads the store of the services that run, with the tables that are loaded.
namespace Records {

// What only grows, so that a restart can be held to it.
struct Progress {
    int stageGroup = 0;
    int castleLevel = 0;
    int castleStars = 0;
};

// Each fault in words; none when all holds. `before`, when given, is what an earlier read found.
std::vector<std::string> Faults(Progress& progress, const Progress* before = nullptr);

} // namespace Records
