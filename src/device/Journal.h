#pragma once

#include <cstdint>
#include <string>

#include "device/Json.h"

// A file of JSON lines that takes what a phone would send to an outside service. When it is full it replaces
// "<path>.old", so the two together never pass twice the limit. The file stays open between lines, so that a line
// costs a write and no opening; each line is written whole before Append returns, so a crash of the game loses none.
class Journal {
public:
    static constexpr uintmax_t kDefaultLimitBytes = 1 << 20;

    explicit Journal(std::string path, uintmax_t limitBytes = kDefaultLimitBytes);
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    // Writes the time, the type and the members as one line. Throws when the file cannot be written.
    void Append(const char* type, const Json::Object& members);

private:
    // The size of the file at the path, opened when it is not or when it is no longer the one at the path.
    uintmax_t OpenFile();
    void CloseFile();
    // At the end of the file, which holds `sizeBefore` bytes.
    void Write(const std::string& line, uintmax_t sizeBefore);

    std::string path;
    uintmax_t limitBytes;
    int file = -1;
};
