/*
 * Ties a uniquely named folder on disk to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A folder of a test's own, removed with all it holds.
class TempFolder {
public:
    TempFolder()
    {
        // Replaces the X's in place, so `path` names the real folder from here on.
        if (!mkdtemp(path.data()))
            throw std::runtime_error("no temporary folder can be made");
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path = std::filesystem::temp_directory_path() / "vantreles-test-XXXXXX";
};
