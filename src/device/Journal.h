#pragma once

#include <cstdint>
#include <string>

#include "device/Json.h"

// A file of JSON lines that takes what a phone would send to an outside service. When it is full it replaces
// "<path>.old", so the two together never pass twice the limit.
class Journal {
public:
    static constexpr uintmax_t kDefaultLimitBytes = 1 << 20;

    explicit Journal(std::string path, uintmax_t limitBytes = kDefaultLimitBytes);

    // Writes the time, the type and the members as one line. Throws when the file cannot be written.
    void Append(const char* type, const Json::Object& members);

private:
    std::string path;
    uintmax_t limitBytes;
};
