#pragma once

#include "bake/art/ArtLibrary.h"
#include "bake/art/Clip.h"

#include <memory>

namespace bake {

// A symbol or unit with its parts, variables, conditions and repetitions worked in. It is SVG that stands alone, still
// to be shaded and posed.
struct Drawing {
    std::shared_ptr<const std::string> svg;
    std::vector<Clip> clips;
    Rect bounds; // of its shapes at rest, without their outlines
};

// `frame` is an element whose attributes the whole drawing inherits; `rig` names a file of clips, or is empty.
Drawing ExpandDrawing(ArtLibrary& library, Element element, const Scope& scope, pugi::xml_node frame,
                      const std::string& rig);

} // namespace bake
