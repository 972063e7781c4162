#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::string& path);

// Makes the folders on the way, and replaces the file whole or not at all. Throws when it cannot.
void Write(const std::string& path, std::string_view bytes);

// The folder of the running program.
std::string ProgramFolder();

} // namespace Files
