/*
 * Parses an XML text, keeps the text beside the tree and finds a node's line by counting the
 * newlines before its offset.
 */
#include "bake/XmlSource.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {

XmlSource::XmlSource(std::string path, std::string text) : path(std::move(path)), text(std::move(text))
{
    // The parameters have been moved from, hence this->. The parser works on its own copy, so the
    // member stays as written and offsets can be counted in it.
    const pugi::xml_parse_result result = document.load_buffer(this->text.data(), this->text.size());
    if (!result)
        throw Error(this->path, LineAt(result.offset), result.description());
    RefuseRepeatedAttributes(document);
}

std::string XmlSource::Place(pugi::xml_node node) const
{
    return fmt::format("{}:{}", path, LineAt(node.offset_debug()));
}

void XmlSource::Fail(pugi::xml_node node, const std::string& message) const
{
    throw Error(path, LineAt(node.offset_debug()), message);
}

int XmlSource::LineAt(std::ptrdiff_t offset) const
{
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// The parser lets these pass, and the second value would be lost without a word.
void XmlSource::RefuseRepeatedAttributes(pugi::xml_node node) const
{
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // attribute() finds the first of that name, so a second one differs from it even when the
        // values are equal.
        if (node.attribute(attribute.name()) != attribute)
            Fail(node, fmt::format("the attribute {} is given twice", attribute.name()));
    }
    for (const pugi::xml_node child : node.children())
        RefuseRepeatedAttributes(child);
}

} // namespace bake
