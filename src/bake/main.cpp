// The build-time tool that turns assets/ into the game's read-only data folder.

#include "bake/Bakery.h"
#include "bake/Copies.h"
#include "bake/Texts.h"
#include "bake/art/Art.h"
#include "bake/art/ArtLibrary.h"
#include "bake/art/ContactSheet.h"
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

// Also thrown as an error when the words make no sense, so it ends up on stderr with exit code 1.
constexpr std::string_view kUsage = R"(usage:
  bake                                bring the data folder beside this program up to date
  bake --sheet FILE... --out PICTURE  draw one contact sheet of these drawings
  bake --contact-sheets FOLDER        draw one for each drawing
for contact sheets:
  --zoom N         pixels for each unit; 1 is the size in the game, and 1.5 the default
  --on COLOUR      the backdrop, a name from the palette; grass is the default
  --only TEXT...   only the sprites whose path holds one of these)";

// Each option with the words that follow it.
using Options = std::map<std::string, std::vector<std::string>>;

std::vector<Step> Steps()
{
    // Each entry has a name and a function, then asset folders and then code paths where it has
    // them.
    return {
        {"copies", CopyFolders, CopiedFolders()},
        {"fonts", CopyFonts},
        {"sounds", BakeSounds, {"assets/sound"}, {"src/bake/sound/"}},
        {"tables", BakeTables, {"assets/tables", "assets/text"}, {"src/bake/tables/", "src/game/"}},
        {"texts", BakeTexts, {"assets/text"}},
        {"art", BakeArt, {kArtFolder}, {"src/bake/art/", "src/engine/core/SpriteIndex"}},
    };
}

// An unset variable reads as an empty one. The check is needed because a string cannot be made
// from a null pointer.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

int Cores()
{
    // The first variable with a number above 0 wins. One that is unset, 0 or not a number lets the
    // next decide.
    for (const char* name : {"VANTRELES_BAKE_JOBS", "CMAKE_BUILD_PARALLEL_LEVEL"}) {
        if (const int cores = ParseInt(Environment(name)).value_or(0); cores > 0)
            return cores;
    }
    // The standard library may answer 0 when it cannot tell.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

fs::path CacheFolder()
{
    // A relative path is passed over, and so is an unset variable, whose empty path is not
    // absolute.
    if (const fs::path caches = Environment("XDG_CACHE_HOME"); caches.is_absolute())
        return caches / "vantreles/bake";
    const fs::path home = Environment("HOME");
    // Without a home the result stays empty. Joining would give a relative path and put the cache
    // in whatever folder the tool was started from.
    return home.empty() ? home : home / ".cache/vantreles/bake";
}

Options ParseOptions(const std::vector<std::string>& words)
{
    // Every known option is entered beforehand, so a failed search means an unknown one, and later
    // lookups find an empty list for those not given.
    Options options{{"--sheet", {}}, {"--out", {}}, {"--contact-sheets", {}},
                    {"--zoom", {}},  {"--on", {}},  {"--only", {}}};
    // Stands for "no option yet", so a word before the first option is refused just like an
    // unknown option.
    auto current = options.end();
    for (const std::string& word : words) {
        if (word.starts_with('-'))
            current = options.find(word);
        if (current == options.end())
            throw Error(std::string(kUsage));
        // The option's own name is not one of its values. "--only oak elm --zoom 2" gives "--only"
        // two words and "--zoom" one. A value cannot begin with a dash, and an option given twice
        // collects the words of both.
        if (word != current->first)
            current->second.push_back(word);
    }
    return options;
}

// Takes its own copy of the options, because the paths of the sheets are rewritten in place.
void DrawContactSheets(const Workshop& workshop, Options options)
{
    ContactOptions contact{.only = options["--only"]};
    // The last value counts. One that is not a number becomes 0, which fails both tests below and
    // leads to the usage text.
    for (const std::string& zoom : options["--zoom"])
        contact.zoom = ParseFloat(zoom).value_or(0);
    for (const std::string& colour : options["--on"])
        contact.backdrop = colour;

    if (contact.zoom > 0 && options["--contact-sheets"].size() == 1) {
        for (const std::string& source : workshop.Sources(kArtFolder, ".svg")) {
            // Keeps the subfolders: trees/oak.svg in the art folder becomes trees/oak.png in the
            // output folder.
            const fs::path name = fs::path(source).lexically_relative(kArtFolder).replace_extension(".png");
            // An empty result is passed over here, since "--only" may match nothing in many of the
            // drawings. For a single sheet it is an error.
            if (const std::string png = DrawContactSheet(workshop, {source}, contact); !png.empty())
                Files::Write(options["--contact-sheets"][0] / name, png);
        }
    } else if (contact.zoom > 0 && options["--out"].size() == 1) {
        // The words are relative to the folder the tool was started from, while a workshop's
        // sources are named from its root.
        for (std::string& source : options["--sheet"])
            source = fs::proximate(source, workshop.root);
        const std::string png = DrawContactSheet(workshop, options["--sheet"], contact);
        if (png.empty())
            throw Error("there are no such sprites to draw");
        Files::Write(options["--out"][0], png);
    } else {
        throw Error(std::string(kUsage));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Everything that can throw, the reading of the options included, runs in here, so a failure
    // gives one message and an exit code that a build can stop on.
    try {
        const Workshop workshop{.root = kProjectRoot, .cacheFolder = CacheFolder(), .cores = Cores()};
        if (argc > 1)
            DrawContactSheets(workshop, ParseOptions({argv + 1, argv + argc}));
        else
            BakeAll(Steps(), workshop, Files::ProgramFolder() + "/data", kCodeListing);
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
