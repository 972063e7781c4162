#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read-only data folder. A resource path has no extension and is not case-sensitive: "Prefabs/UI/BankPage".
namespace Resources {

// "data" beside the program, unless set.
const std::string& Folder();
void SetFolder(std::string folder);

// The file of a resource; `extension` has its dot.
std::optional<std::string> FindFile(std::string_view path, std::string_view extension);
std::optional<std::string> Read(std::string_view path, std::string_view extension);

// The paths of the resources in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// The last piece of a path.
std::string NameOf(std::string_view path);

} // namespace Resources
