// The build-time tool that turns assets/ into the game's read-only data folder.

#include "bake/Bakery.h"
#include "bake/Copies.h"
#include "bake/Texts.h"
#include "bake/sound/Sounds.h"
#include "bake/tables/Tables.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <thread>

// Made by the build: see cmake/Bake.cmake.
extern const char* const kProjectRoot;
extern const char* const kCodeListing;

namespace fs = std::filesystem;
using namespace bake;

namespace {

constexpr std::string_view kUsage = "usage: bake    bring the data folder beside this program up to date\n";

std::vector<Step> Steps()
{
    return {
        {"copies", CopyFolders, CopiedFolders()},
        {"fonts", CopyFonts},
        {"sounds", BakeSounds, {"assets/sound"}, {"src/bake/sound/"}},
        {"tables", BakeTables, {"assets/tables", "assets/text"}, {"src/bake/tables/", "src/game/"}},
        {"texts", BakeTexts, {"assets/text"}},
    };
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

int Cores()
{
    for (const char* name : {"VANTRELES_BAKE_JOBS", "CMAKE_BUILD_PARALLEL_LEVEL"}) {
        if (const int cores = ParseInt(Environment(name)).value_or(0); cores > 0)
            return cores;
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

fs::path CacheFolder()
{
    if (const fs::path caches = Environment("XDG_CACHE_HOME"); caches.is_absolute())
        return caches / "vantreles/bake";
    const fs::path home = Environment("HOME");
    return home.empty() ? home : home / ".cache/vantreles/bake";
}

} // namespace

int main(int argc, char**)
{
    try {
        const Workshop workshop{.root = kProjectRoot, .cacheFolder = CacheFolder(), .cores = Cores()};
        if (argc > 1) {
            fmt::print(stderr, kUsage);
            return 2;
        }
        BakeAll(Steps(), workshop, Files::ProgramFolder() + "/data", kCodeListing);
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
