#pragma once

#include <pugixml.hpp>
#include <string>

namespace bake {

// A parsed XML file that can name the line of any of its nodes.
class XmlSource {
public:
    // Throws unless the text is well formed.
    XmlSource(std::string path, std::string text);

    const std::string& Path() const { return path; }
    pugi::xml_node Root() const { return document.document_element(); }

    // "file:line"
    std::string Place(pugi::xml_node node) const;
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

private:
    int LineAt(std::ptrdiff_t offset) const;
    void RefuseRepeatedAttributes(pugi::xml_node node) const;

    std::string path;
    std::string text;
    pugi::xml_document document;
};

} // namespace bake
