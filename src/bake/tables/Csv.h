#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct CsvRow {
    int line = 0;
    std::map<std::string, std::string> cells; // by column
};

// The rows of a table's source, each series written out. The first column holds the keys. Throws with file and line.
std::vector<CsvRow> ReadCsv(const std::string& file, std::string_view text);

} // namespace bake
