#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A place in a data file.
struct Place {
    const std::string* file = nullptr;
    int line = 0;

    // Throws an Error that names the file and the line.
    [[noreturn]] void Fail(const std::string& message) const;
};

struct Attribute {
    std::string name;
    std::string value;
    Place place;
};

// One element of an XML resource, with all that is below it.
struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Place place;

    // The root element of a resource, read once and kept. Null when there is no such resource.
    static const Element* Load(std::string_view path);
    static Element Parse(std::string_view xml, const std::string& fileName);

    const Attribute* Find(std::string_view name) const;
    const Attribute& Require(std::string_view name) const;
    // Replaces an attribute of the same name.
    void Set(Attribute attribute);
    std::optional<Attribute> Take(std::string_view name);
};
