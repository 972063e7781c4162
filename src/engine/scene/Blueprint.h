#pragma once

#include "engine/assets/Element.h"

// A template's node with every include, style and parameter worked in, ready to be built.
struct Blueprint {
    static Blueprint Expand(const Element& source, const std::string& name);

    // The resource of a template's path, which may leave out a leading "Prefabs/".
    static const Element* FindSource(std::string_view path);

    // From now on text="$key" on any component adds this component to its node instead, with the key in that field.
    static bool SetLocalizer(std::string componentName, std::string keyField);

    std::string name;
    // Those of an included template are prefixed with the id of its <use> and a dot.
    std::vector<std::string> ids;
    Element placement;
    std::vector<Element> components;
    std::vector<Blueprint> children;
};
