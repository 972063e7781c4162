/*
 * Reads comma-separated text into rows that map column names to cells, and writes a row whose key
 * is a range out as one row per key. The first line that is neither blank nor a comment names the
 * columns, and later lines need one cell for each of their columns. The helpers throw without
 * saying where; ReadCsv catches that and adds the file and line.
 */
#include "bake/tables/Csv.h"

#include "bake/tables/Formula.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <set>

namespace bake {
namespace {

using Cells = std::vector<std::string>;

constexpr int kMaxSeriesSpan = 10000;

Cells SplitCells(std::string_view line)
{
    Cells cells;
    for (const std::string& cell : Split(line, ','))
        cells.emplace_back(Trim(cell));
    return cells;
}

// "first..last" or "first..last/step"
std::vector<int> SeriesKeys(const std::string& range)
{
    // `10..20/5` becomes `10/20/5`, which splits into first, last and step and gives the keys 10,
    // 15 and 20. WriteOut calls this only for text with `..` in it.
    const Cells pieces = Split(ReplaceAll(range, "..", "/"), '/');
    // A number that cannot be read turns into -1, or 0 for the step, so that the one check below
    // refuses it.
    const int first = ParseInt(pieces[0]).value_or(-1);
    const int last = ParseInt(pieces[1]).value_or(-1);
    const int step = pieces.size() == 2 ? 1 : ParseInt(pieces[2]).value_or(0);
    const bool isSpan = first >= 0 && last >= first && last - first <= kMaxSeriesSpan;
    // The step has to land on the last key exactly: `1..10/2` is refused, since 9 is not a
    // multiple of 2.
    if (pieces.size() > 3 || !isSpan || step < 1 || (last - first) % step != 0)
        throw Error(Format("\"{0}\" is no series of keys", range));

    std::vector<int> keys;
    for (int n = 0; n <= (last - first) / step; n++)
        keys.push_back(first + n * step);
    return keys;
}

std::string SeriesCell(const std::string& cell, size_t n, size_t rowCount)
{
    const Cells values = Split(cell, '|');
    if (values.size() != 1 && values.size() != rowCount)
        throw Error(Format("\"{0}\" has {1} values for {2} rows", cell, values.size(), rowCount));
    // A single value serves all rows, otherwise row n takes the nth. Formulas see the row's index
    // from 0, not its key: `{100+n*10}` gives 100, 110, 120.
    return FillFormulas(values[values.size() == 1 ? 0 : n], static_cast<int>(n));
}

std::vector<Cells> WriteOut(const Cells& cells)
{
    // A row without a range passes through as it is, so braces in its cells are not worked out.
    if (cells.front().find("..") == std::string::npos)
        return {cells};
    const std::vector<int> keys = SeriesKeys(cells.front());
    std::vector<Cells> rows;
    for (size_t n = 0; n < keys.size(); n++) {
        Cells& row = rows.emplace_back(1, ToText(keys[n]));
        for (size_t column = 1; column < cells.size(); column++)
            row.push_back(SeriesCell(cells[column], n, keys.size()));
    }
    return rows;
}

Cells ReadHeader(std::string_view line)
{
    Cells columns = SplitCells(line);
    if (std::set(columns.begin(), columns.end()).size() != columns.size())
        throw Error("a column is named twice");
    return columns;
}

void AddRows(std::vector<CsvRow>& rows, const Cells& columns, std::string_view line, int lineNumber)
{
    const Cells cells = SplitCells(line);
    if (cells.size() != columns.size())
        throw Error(Format("{0} cells for {1} columns", cells.size(), columns.size()));
    for (const Cells& values : WriteOut(cells)) {
        // All rows of a series carry the number of the one line they came from.
        CsvRow& row = rows.emplace_back(CsvRow{lineNumber});
        for (size_t column = 0; column < columns.size(); column++)
            row.cells[columns[column]] = values[column];
    }
}

} // namespace

std::vector<CsvRow> ReadCsv(const std::string& file, std::string_view text, const Cells& pastedColumns)
{
    std::vector<CsvRow> rows;
    Cells columns;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        lineNumber++;
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        try {
            // The header is settled first, so even a file of pasted lines needs one. Pasted tabs
            // become commas and then take the same path as other rows.
            if (columns.empty())
                columns = ReadHeader(line);
            else if (line.find('\t') != std::string::npos && line.find(',') == std::string::npos)
                AddRows(rows, pastedColumns, ReplaceAll(line, "\t", ","), lineNumber);
            else
                AddRows(rows, columns, line, lineNumber);
        } catch (const Error& fault) {
            throw Error(file, lineNumber, fault.what());
        }
    }
    return rows;
}

} // namespace bake
