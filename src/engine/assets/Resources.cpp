/*
 * Finds files in the data folder by paths in any case. The first lookup scans the folder into an
 * index keyed by lower-case path, and FindFile, Read and List work from that. Once the index holds
 * files, changes on disk go unseen until SetFolder clears it and the next lookup scans again.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <filesystem>
#include <map>

namespace Resources {
namespace {

std::string dataFolder;
// The files as they are spelled, by their paths in lower case.
std::map<std::string, std::string> files;

const std::map<std::string, std::string>& Index()
{
    if (!files.empty())
        return files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder(), error)) {
        // Cuts off the folder and the slash after it.
        const std::string path = entry.path().string().substr(Folder().size() + 1);
        if (entry.is_regular_file())
            files.emplace(ToLower(path), path);
    }
    if (error)
        throw Error(Folder() + ": the game's data cannot be read (" + error.message() + ")");
    return files;
}

} // namespace

const std::string& Folder()
{
    if (dataFolder.empty())
        dataFolder = Files::ProgramFolder() + "/data";
    return dataFolder;
}

void SetFolder(std::string folder)
{
    dataFolder = std::move(folder);
    files.clear();
}

std::optional<std::string> FindFile(std::string_view path, std::string_view extension)
{
    const auto found = Index().find(ToLower(path) + ToLower(extension));
    // The result is spelled as on disk, which matters where the file system is case-sensitive.
    return found == Index().end() ? std::nullopt : std::optional(Folder() + "/" + found->second);
}

std::optional<std::string> Read(std::string_view path, std::string_view extension)
{
    const std::optional<std::string> file = FindFile(path, extension);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    // The closing slash keeps "ui" from matching "uiold/a.xml".
    const std::string prefix = ToLower(folder) + (folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    // The map is sorted, so the matches lie in one run.
    for (auto file = Index().lower_bound(prefix); file != Index().end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(extension))
            paths.push_back(file->second.substr(0, file->second.size() - extension.size()));
    }
    return paths;
}

std::string NameOf(std::string_view path)
{
    // Without a slash, rfind gives npos, and npos + 1 is 0: the whole path is returned.
    return std::string(path.substr(path.rfind('/') + 1));
}

} // namespace Resources
