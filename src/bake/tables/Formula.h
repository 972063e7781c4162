#pragma once

#include <string>
#include <string_view>

namespace bake {

// Replaces each "{formula}" or "{formula:step}" in a cell by its value for row `n` of a series. Throws at a formula
// that cannot be read. The notation is in assets/tables/README.md.
std::string FillFormulas(std::string_view cell, int n);

} // namespace bake
