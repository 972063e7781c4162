#pragma once

#include <string>
#include <vector>

struct UserData;
struct SetupData;
struct PVPInfo;
struct OccupyData;

// Brings a loaded record within what the tables and the rules allow, so that no saved value can stop or hang the
// game: ids that the tables lack are dropped, levels and counts are kept to the tables' ranges and the camp's limits,
// balances to 0 and a bound that no play reaches, and times to no more than a day ahead. Each answers its repairs in
// words, none when the record was sound. The tables must be loaded.
namespace RecordRepair {

// The most of any count other than a balance (UserData::kMostBalance).
inline constexpr int kMostCount = 1'000'000'000;

std::vector<std::string> Repair(UserData& record);
std::vector<std::string> Repair(SetupData& record);
std::vector<std::string> Repair(PVPInfo& record);
std::vector<std::string> Repair(OccupyData& record);

} // namespace RecordRepair
