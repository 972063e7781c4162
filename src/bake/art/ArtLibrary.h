#pragma once

#include "bake/Workshop.h"
#include "bake/XmlSource.h"
#include "bake/art/Scope.h"
#include "engine/core/Error.h"

#include <mutex>

namespace bake {

inline const std::string kArtFolder = "assets/art";

// An element in its source file.
struct Element {
    const XmlSource* source;
    pugi::xml_node node;
};

// The palette and the drawings, each read once and shared by all threads.
class ArtLibrary {
public:
    explicit ArtLibrary(const Workshop& workshop);

    const Scope& Palette() const { return palette; }
    const XmlSource& Load(const std::string& path);

    // Follows "#id", "file#id" or "file". The file is looked for beside `from`, then in the art folder.
    Element Find(std::string_view reference, const XmlSource& from);

private:
    const Workshop& workshop;
    Scope palette;
    std::mutex mutex;
    std::map<std::string, XmlSource> sources;
};

// A fault whose text names its file and line already.
class PlacedError : public Error {
public:
    using Error::Error;
};

// Runs `work`, and puts the place before a fault that has none yet.
template <class Place, class Work>
auto At(const Place& place, const Work& work)
{
    try {
        return work();
    } catch (const PlacedError&) {
        throw;
    } catch (const Error& fault) {
        if constexpr (std::same_as<Place, Element>)
            throw PlacedError(place.source->Place(place.node) + ": " + fault.what());
        else
            throw PlacedError(std::string(place) + ": " + fault.what());
    }
}

} // namespace bake
