#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits the lists that a row stores as one text.
namespace SheetGenCommonFunc {

// "NULL" is the empty list, and empty pieces are skipped. Throws when a piece is no whole number.
std::vector<int> GetListInt(std::string_view text, char separator);

// Keeps empty pieces: the empty text gives one.
std::vector<std::string> GetListString(std::string_view text, char separator);

} // namespace SheetGenCommonFunc
