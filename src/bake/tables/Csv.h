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
// A line with tabs and no comma was pasted from the map editor: it has `pastedColumns`, whatever the file's own are.
std::vector<CsvRow> ReadCsv(const std::string& file, std::string_view text,
                            const std::vector<std::string>& pastedColumns = {});

} // namespace bake
