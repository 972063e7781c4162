#pragma once

#include "bake/Workshop.h"

// The assets that the game reads just as they are written.
namespace bake {

std::vector<std::string> CopiedFolders();

// XML is checked to be well formed, and keeps its bytes so that the game's errors name the right lines.
Outputs CopyFolders(const Workshop& workshop);

Outputs CopyFonts(const Workshop& workshop);

} // namespace bake
