#pragma once

#include "bake/Workshop.h"

namespace bake {

// Reads and checks the tables under assets/tables, and packs them into the game's configuration file.
Outputs BakeTables(const Workshop& workshop);

} // namespace bake
