/*
 * Write records each file as its size, a space and its path, and Verify compares those sizes with
 * the disk, stopping at the first fault. Contents are not compared, so a change that keeps the
 * size goes unnoticed.
 */
#include "engine/core/Manifest.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <filesystem>

namespace {

std::optional<std::int64_t> SizeOf(const std::string& file)
{
    std::error_code error;
    // On failure the size is meaningless, and `error` decides the result.
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
    return error ? std::nullopt : std::optional(size);
}

} // namespace

void Manifest::Write(const std::string& folder, const std::vector<std::string>& paths)
{
    std::vector<std::string> lines;
    for (const std::string& path : paths) {
        if (const std::optional<std::int64_t> size = SizeOf(folder + "/" + path))
            lines.push_back(ToText(*size) + " " + path);
    }
    Files::Write(folder + "/" + kFileName, Join(lines, "\n"));
}

void Manifest::Verify(const std::string& folder)
{
    const std::string manifest = folder + "/" + kFileName;
    const std::optional<std::string> text = Files::Read(manifest);
    if (!text)
        throw Error(manifest + ": the game's data cannot be read");
    for (const std::string& line : Split(*text, '\n')) {
        // Only the first space divides the line, so a path may hold spaces: "12 a b.png" is 12
        // bytes of "a b.png".
        const std::size_t space = line.find(' ');
        const std::optional<std::int64_t> listedSize = ParseLong(line.substr(0, space));
        if (!listedSize || space == std::string::npos)
            throw Error(manifest + ": is damaged");
        const std::string file = folder + "/" + line.substr(space + 1);
        // A missing file has no size, which differs from any listed one, so this one comparison
        // finds both faults.
        if (const std::optional<std::int64_t> size = SizeOf(file); size != listedSize)
            throw Error(file + (size ? ": is damaged" : ": is missing"));
    }
}
