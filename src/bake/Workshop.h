#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// A file for the data folder.
struct Output {
    std::string path;
    std::string bytes;

    bool operator==(const Output&) const = default;
};

using Outputs = std::vector<Output>;
using Job = std::function<Outputs()>;

// What a step of the bake works with: the project's sources, the cores and the cache. Sources are named from the
// project's root, as in "assets/text/en/menu.txt". A step reports a fault by throwing an Error with file and line.
struct Workshop {
    std::filesystem::path root;
    std::filesystem::path cacheFolder; // empty for no cache
    std::string codeDigest;            // of the running step's own code; a part of all its cache keys
    int cores = 1;

    // The files below a folder that end in `suffix`, sorted. A missing folder has none.
    std::vector<std::string> Sources(const std::string& folder, std::string_view suffix = "") const;
    std::string Read(const std::string& source) const;

    // Calls `work` with each index, in parallel. All run even if some fail; the error then has a line for each fault.
    void ForEach(size_t count, const std::function<void(size_t)>& work) const;
    // Runs the jobs likewise, and joins their outputs in order.
    Outputs Run(const std::vector<Job>& jobs) const;

    // What `make` gave when it last ran for these inputs, in any checkout. `inputs` must hold all that the outputs
    // and their paths depend on.
    Outputs Cached(std::string_view inputs, const Job& make) const;
    // Drops the entries that were used longest ago, until the rest fit.
    void TrimCache(std::uintmax_t maxBytes) const;
};

// A short text that stands for these bytes.
std::string Digest(std::string_view bytes);

} // namespace bake
