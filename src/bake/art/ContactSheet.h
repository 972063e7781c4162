#pragma once

#include "bake/Workshop.h"

namespace bake {

struct ContactOptions {
    float zoom = 1.5f;              // pixels for each unit of the game; 1 is the size in a window of 1334 by 750
    std::string backdrop = "grass"; // a colour of the palette
    std::vector<std::string> only;  // when given, a sprite's path must hold one of these
};

// A PNG for the artist's eye of all sprites of these sources, labelled, with each clip as a strip. Empty if there are
// no sprites.
std::string DrawContactSheet(const Workshop& workshop, const std::vector<std::string>& sources,
                             const ContactOptions& options);

} // namespace bake
