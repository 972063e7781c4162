#include "device/Journal.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"

Journal::Journal(std::string path, uintmax_t limitBytes) : path(std::move(path)), limitBytes(limitBytes) {}

void Journal::Append(const char* type, const Json::Object& members)
{
    Json::Object entry{{"time", WallClock::UtcMs()}, {"type", type}};
    entry.insert(entry.end(), members.begin(), members.end());
    const std::string line = Json(std::move(entry)).Dump() + "\n";

    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(path, absent);
    if (!absent && size + line.size() > limitBytes)
        std::filesystem::rename(path, path + ".old");

    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush))
        throw Error(path + ": cannot be written");
}
