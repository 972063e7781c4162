#pragma once

#include "bake/Workshop.h"

namespace bake {

// Joins the files of each folder under assets/text into one file for that language, and lists the languages. Every
// key must stand once in each language, with the same placeholders.
Outputs BakeTexts(const Workshop& workshop);

} // namespace bake
