#pragma once

#include "bake/tables/TableSet.h"

#include <set>

namespace bake {

// Checks what the rows refer to, and what the game's code takes for granted of them. The error thrown has a line, with
// file and line number, for each faulty row.
void CheckTables(const TableSet& tables, const std::set<std::string>& textKeys);

} // namespace bake
