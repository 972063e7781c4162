#pragma once

#include "engine/assets/Resources.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

// Fills `into` with links to the shipped data folder's files, but for those that `isLeftOut` names, as paths within
// it.
template <class LeftOut>
void LinkShippedFiles(const TempFolder& into, LeftOut isLeftOut)
{
    const std::filesystem::path shipped = Resources::Folder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        const std::filesystem::path file = entry.path().lexically_relative(shipped);
        if (entry.is_directory())
            std::filesystem::create_directories(into / file);
        else if (!isLeftOut(file.string()))
            std::filesystem::create_symlink(entry.path(), into / file);
    }
}
