#pragma once

#include "bake/Workshop.h"

#include <set>

namespace bake {

// Joins the files of each folder under assets/text into one file for that language, and lists the languages. Every
// key must stand once in each language, with the same placeholders.
Outputs BakeTexts(const Workshop& workshop);

// The keys that any language has, for the steps that check their references.
std::set<std::string> TextKeys(const Workshop& workshop);

} // namespace bake
