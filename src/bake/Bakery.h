#pragma once

#include "bake/Workshop.h"

namespace bake {

// One kind of asset and how it is made.
struct Step {
    std::string name;
    Outputs (*make)(const Workshop&);
    std::vector<std::string> sourceFolders; // the step is skipped while nothing in them changes
    std::vector<std::string> code;          // how the paths of its own C++ files begin
};

// Brings the data folder up to date, so that it holds the outputs of these steps and nothing else. A step that fails
// keeps its old outputs, and the others still run; the error thrown at the end has a line for each fault.
// `codeListing` has a line "digest path" for each C++ file that the program was built from.
void BakeAll(const std::vector<Step>& steps, const Workshop& workshop, const std::filesystem::path& dataFolder,
             std::string_view codeListing);

} // namespace bake
