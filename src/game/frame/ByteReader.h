#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Reads a text asset by lines, or as "key = value" entries.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    // Skips empty lines; nothing at the end.
    std::optional<std::string_view> ReadLine();
    std::map<std::string, std::string> ReadDictionary();

private:
    std::string_view rest;
};
