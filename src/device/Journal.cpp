#include "device/Journal.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"

Journal::Journal(std::string path, uintmax_t limitBytes) : path(std::move(path)), limitBytes(limitBytes) {}

Journal::~Journal()
{
    CloseFile();
}

void Journal::Append(const char* type, const Json::Object& members)
{
    Json::Object entry{{"time", WallClock::UtcMs()}, {"type", type}};
    entry.insert(entry.end(), members.begin(), members.end());
    const std::string line = Json(std::move(entry)).Dump() + "\n";

    uintmax_t size = OpenFile();
    if (size > 0 && size + line.size() > limitBytes) {
        CloseFile();
        std::filesystem::rename(path, path + ".old");
        size = OpenFile();
    }
    Write(line, size);
}

// The file held is the one at the path only while both name the same file: it may have been removed, moved aside or
// replaced meanwhile.
uintmax_t Journal::OpenFile()
{
    struct stat status {};
    struct stat atPath {};
    if (file >= 0 && (fstat(file, &status) != 0 || stat(path.c_str(), &atPath) != 0 || status.st_dev != atPath.st_dev ||
                      status.st_ino != atPath.st_ino))
        CloseFile();
    if (file < 0) {
        file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (file < 0 || fstat(file, &status) != 0) {
            CloseFile();
            throw Error(path + ": cannot be written");
        }
    }
    return static_cast<uintmax_t>(status.st_size);
}

void Journal::CloseFile()
{
    if (file >= 0)
        close(file);
    file = -1;
}

// A line that cannot be written whole is cut off again, so that the next one starts a line of its own, and leaves the
// file to be opened again for it.
void Journal::Write(const std::string& line, uintmax_t sizeBefore)
{
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t count = write(file, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const bool isWhole = written == 0 || ftruncate(file, static_cast<off_t>(sizeBefore)) == 0;
            CloseFile();
            throw Error(path + (isWhole ? ": cannot be written" : ": cannot be written, and ends in a part of a line"));
        }
        written += static_cast<std::size_t>(count);
    }
}
