/*
 * Reads whole files into strings, writes them through a draft that is renamed over the target, and
 * finds the program's own folder.
 */
#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Opening a directory as a stream can succeed on Linux, so it is turned away here.
    if (error || fs::is_directory(status))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // What has no size, such as a pipe, is read to its end.
    if (!fs::is_regular_file(status))
        return std::string(std::istreambuf_iterator<char>(file), {});
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Fewer bytes than the size promised, as when the file shrinks meanwhile, count as a failure.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    // The draft lies beside the target, since a rename cannot cross file systems. The thread's
    // number keeps two threads from sharing one.
    const std::string draft = path + ".tmp" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk shows in the stream before the old file is replaced.
    file.close();
    if (file)
        fs::rename(draft, path, error);
    if (!file || error) {
        fs::remove(draft, error);
        throw Error(path + ": cannot be written");
    }
}

std::string Files::ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}
