#pragma once

#include <string>
#include <vector>

// The list of the read-only data folder's files with their sizes. Most are first read in mid-game, where a fault can
// only be logged, so the game checks at its start that none is missing or cut off.
namespace Manifest {

constexpr const char* kFileName = "Manifest.txt";

// `paths` are relative to the folder. Those that do not exist are left out.
void Write(const std::string& folder, const std::vector<std::string>& paths);
// Throws an Error that names the first file which is not as listed.
void Verify(const std::string& folder);

} // namespace Manifest
