/*
 * Turns the CSV tables into one binary configuration file. BakeTables first reads all sources into
 * a TableSet, then has CheckTables look at the whole, because rows refer to each other across
 * tables, and only then packs them. ForEachBlock drives both reading and writing, so the two agree
 * on which source belongs to which row type. The fields of a row come from its VisitFields, whose
 * order is also their order in the packed bytes.
 */
#include "bake/tables/Tables.h"

#include "bake/Texts.h"
#include "bake/tables/Csv.h"
#include "bake/tables/TableChecks.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <bit>

namespace bake {
namespace {

// The order must be that of ConfigBlocks, as the assertion below compares only the counts. Some
// sources share a row type and so a table: there are fifteen sources for thirteen tables.
constexpr const char* kBlockSources[] = {
    "castle_levels", "castle_rewards", "soldiers", "heroes", "enemies", "buildings",  "stages",  "stage_groups",
    "bullets",       "skills",         "skins",    "pass",   "tasks",   "unit_infos", "rewards",
};
static_assert(std::size(kBlockSources) == std::tuple_size_v<ConfigBlocks>);

std::string SourceOf(size_t block)
{
    return Format("assets/tables/{0}.csv", kBlockSources[block]);
}

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
T Require(const std::optional<T>& value, const std::string& cell)
{
    if (!value)
        throw Error(Format("cannot read \"{0}\"", cell));
    return *value;
}

template <class T>
T ParseCell(const std::string& cell)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return cell;
    } else if constexpr (kIsList<T>) {
        T list;
        for (const std::string& piece : Split(cell, ';'))
            list.push_back(ParseCell<typename T::value_type>(piece));
        return list;
    } else if constexpr (NamedEnum<T>) {
        // An enum cell may hold a number or a name. A number is turned into its name first, so
        // both go through ParseEnum.
        const std::optional<int> number = ParseInt(cell);
        return Require(ParseEnum<T>(number ? NameOf(static_cast<T>(*number)) : cell), cell);
    } else if constexpr (std::is_same_v<T, float>) {
        return Require(ParseFloat(cell), cell);
    } else {
        return static_cast<T>(Require(ParseInt(cell), cell));
    }
}

// Takes the cells by value because it removes each one that a field claims; what is left at the
// end belongs to no field. An empty cell leaves the field at its default.
template <class Row>
Row ParseRow(std::map<std::string, std::string> cells)
{
    Row row;
    row.VisitFields([&cells]<class T>(const char* name, T& value) {
        const auto cell = cells.extract(name);
        if (cell && !cell.mapped().empty())
            value = ParseCell<T>(cell.mapped());
    });
    if (!cells.empty())
        throw Error(Format("the table has no column \"{0}\"", cells.begin()->first));
    return row;
}

template <class Row>
void ReadBlock(TableSet::Table<Row>& table, const std::string& file, std::string_view text)
{
    std::vector<std::string> fieldNames;
    Row().VisitFields([&fieldNames](const char* name, const auto&) { fieldNames.emplace_back(name); });
    for (const CsvRow& source : ReadCsv(file, text, fieldNames)) {
        try {
            const Row row = ParseRow<Row>(source.cells);
            // On a repeated key `insert` keeps the earlier row and `place` points to it, which
            // gives the message its location. That row may come from another file.
            const auto [place, isNew] = table.insert({KeyOf(row), {row, file, source.line}});
            if (!isNew)
                throw Error(
                    Format("row {0} is already at {1}:{2}", KeyOf(row), place->second.file, place->second.line));
        } catch (const Error& fault) {
            throw Error(file, source.line, fault.what());
        }
    }
}

// The counterpart of the game's DynamicPacket.
struct PacketWriter {
    std::string bytes;

    void Write(int value)
    {
        // Lowest byte first: 258 is written as the bytes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(value >> shift);
    }

    void Write(float value) { Write(std::bit_cast<int>(value)); }
    void Write(bool value) { bytes += static_cast<char>(value); }
    void Write(NamedEnum auto value) { Write(static_cast<int>(value)); }
    void Write(const std::vector<std::string>& list) { Write(Join(list, ";")); }

    void Write(const std::string& text)
    {
        // The length counts bytes, not characters, and no terminator follows the text.
        Write(static_cast<int>(text.size()));
        bytes += text;
    }

    // Written as text, not as packed integers: the values 1 and 4 become the string "1;4".
    template <NamedEnum E>
    void Write(const std::vector<E>& list)
    {
        std::vector<std::string> numbers;
        for (const E value : list)
            numbers.push_back(ToText(static_cast<int>(value)));
        Write(numbers);
    }
};

template <class Row>
void WriteBlock(PacketWriter& packet, const TableSet::Table<Row>& table, const std::string& file)
{
    int count = 0;
    // The rows are gathered apart because their count goes in front and is known only after the
    // loop.
    PacketWriter rows;
    for (const auto& [key, entry] : table) {
        // Rows from another source in the same table belong to that source's block.
        if (entry.file != file)
            continue;
        count++;
        entry.row.VisitFields([&rows](const char*, const auto& value) { rows.Write(value); });
    }
    packet.Write(count);
    packet.bytes += rows.bytes;
}

// Calls `visit` with each block's table and source, in the order of the file.
template <class Visitor>
void ForEachBlock(TableSet& tables, const Visitor& visit)
{
    [&]<size_t... block>(std::index_sequence<block...>)
    {
        (visit(tables.Of<std::tuple_element_t<block, ConfigBlocks>>(), SourceOf(block)), ...);
    }
    (std::make_index_sequence<std::size(kBlockSources)>());
}

} // namespace

Outputs BakeTables(const Workshop& workshop)
{
    TableSet tables;
    ForEachBlock(tables, [&](auto& table, const std::string& file) { ReadBlock(table, file, workshop.Read(file)); });
    CheckTables(tables, TextKeys(workshop));

    PacketWriter payload;
    ForEachBlock(tables, [&](const auto& table, const std::string& file) { WriteBlock(payload, table, file); });
    PacketWriter file;
    // Written as a string, so the file starts with the payload's length in bytes.
    file.Write(payload.bytes);
    return {{"Config/Config.data", file.bytes}};
}

} // namespace bake
