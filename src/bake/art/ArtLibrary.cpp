/*
 * Resolves references between drawings to an element in a parsed file, and holds the palette that
 * colours them. Find works out which file a reference means and gets it through Load, which parses
 * a file at the first request and keeps it in the map. The references and pointers handed out stay
 * valid as long as the library, because a std::map does not move its entries and nothing here
 * erases one.
 */
#include "bake/art/ArtLibrary.h"

#include "bake/art/Tones.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace bake {
namespace {

Scope::Values ReadPalette(const Workshop& workshop)
{
    const std::string file = kArtFolder + "/palette.txt";
    Scope::Values colors;
    int lineNumber = 0;
    for (const std::string& line : Split(workshop.Read(file), '\n')) {
        ++lineNumber;
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0].starts_with("//"))
            continue;
        // Blank lines and comments were skipped above but counted, so the number in a fault is
        // that of the line in the file.
        if (words.size() != 3 || words[1] != "=" || !ParsePaint(words[2]))
            throw Error(file, lineNumber, "expected name = #rrggbb");
        if (!colors.emplace(words[0], words[2]).second)
            throw Error(file, lineNumber, words[0] + " is named twice");
    }
    return colors;
}

} // namespace

ArtLibrary::ArtLibrary(const Workshop& workshop) : workshop(workshop), palette(ReadPalette(workshop)) {}

const XmlSource& ArtLibrary::Load(const std::string& path)
{
    // Held while the file is read and parsed, so a second thread that wants the same file waits
    // and then finds it in the map.
    const std::lock_guard lock(mutex);
    if (const auto loaded = sources.find(path); loaded != sources.end())
        return loaded->second;
    try {
        return sources.try_emplace(path, path, workshop.Read(path)).first->second;
    } catch (const Error& fault) {
        // The text names the drawing that is at fault, so At must not put the place of the
        // referring element before it.
        throw PlacedError(fault.what());
    }
}

Element ArtLibrary::Find(std::string_view reference, const XmlSource& from)
{
    const size_t hash = reference.find('#');
    const XmlSource* source = &from;
    if (const std::string_view file = reference.substr(0, hash); !file.empty()) {
        fs::path path = fs::path(from.Path()).parent_path() / file;
        if (!fs::exists(workshop.root / path))
            path = fs::path(kArtFolder) / file;
        if (!fs::exists(workshop.root / path))
            throw Error(fmt::format("there is no file {}", file));
        // Normalising gives "a/../b.svg" and "b.svg" one key, so the file is parsed once.
        source = &Load(path.lexically_normal());
    }
    if (hash == reference.npos)
        return {source, source->Root()};

    const std::string_view id = reference.substr(hash + 1);
    const pugi::xml_node node =
        source->Root().find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
    // An element without an id reads as "", so an empty id would match the first of those and has
    // to be refused here.
    if (!node || id.empty())
        throw Error(fmt::format("{} has no #{}", source->Path(), id));
    return {source, node};
}

} // namespace bake
