#pragma once

#include <string>
#include <string_view>

namespace bake {

class Scope;

// Works out an expression such as "level >= 4 and team != red" or "20 * sin(i * 60)". Its values are numbers, colours
// and words; a word that names a variable stands for its value, and truth is 1 or 0. Throws on a fault.
std::string Evaluate(std::string_view expression, const Scope& scope);

} // namespace bake
