/*
 * Splits a text into lines and reads "key=value" lines into a map.
 */
#include "game/frame/ByteReader.h"

#include "engine/core/Strings.h"

std::optional<std::string_view> ByteReader::ReadLine()
{
    // Skips line ends and other control characters, so blank lines vanish. The unsigned cast keeps
    // bytes from 0x80 up, as in UTF-8 text, from comparing as negative.
    while (!rest.empty() && static_cast<unsigned char>(rest.front()) < ' ')
        rest.remove_prefix(1);
    if (rest.empty())
        return std::nullopt;
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    rest.remove_prefix(line.size());
    return line;
}

std::map<std::string, std::string> ByteReader::ReadDictionary()
{
    std::map<std::string, std::string> entries;
    while (const std::optional<std::string_view> line = ReadLine()) {
        const std::size_t equals = line->find('=');
        if (line->starts_with("//") || equals == std::string_view::npos || equals == 0 || equals + 1 == line->size())
            continue;
        // A repeated key keeps its last value.
        entries[std::string(Trim(line->substr(0, equals)))] = ReplaceAll(Trim(line->substr(equals + 1)), "\\n", "\n");
    }
    return entries;
}
