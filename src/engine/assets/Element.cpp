/*
 * Reads XML resources into a tree of elements that remember their file and line, so that a later
 * error can point at its source. Load finds a file and parses it once; Parse lets pugixml read the
 * text, and Convert copies the nodes while LineCounter turns their offsets into lines.
 */
#include "engine/assets/Element.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>

namespace {

// Turns offsets, asked for in rising order, into places.
class LineCounter {
public:
    LineCounter(std::string_view text, const std::string& fileName) : text(text)
    {
        // A Place keeps a pointer to the name, so the names live in a static set, whose entries
        // never move and outlast the counter.
        static std::set<std::string> fileNames;
        place = {&*fileNames.insert(fileName).first, 1};
    }

    Place At(std::ptrdiff_t offset)
    {
        for (; counted < std::min(offset, std::ssize(text)); ++counted)
            place.line += text[counted] == '\n' ? 1 : 0;
        return place;
    }

private:
    std::string_view text;
    std::ptrdiff_t counted = 0;
    Place place;
};

Element Convert(const pugi::xml_node& node, LineCounter& lines)
{
    Element element{.tag = node.name(), .place = lines.At(node.offset_debug())};
    // pugixml gives no offsets for attributes, so they take the line of their element.
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value(), element.place});
    for (const pugi::xml_node& child : node.children()) {
        // The default parsing drops comments and blank text, so what fails here is real text or
        // CDATA.
        if (child.type() != pugi::node_element)
            lines.At(child.offset_debug()).Fail("text outside an attribute");
        element.children.push_back(Convert(child, lines));
    }
    return element;
}

} // namespace

void Place::Fail(const std::string& message) const
{
    throw file != nullptr ? Error(*file, line, message) : Error(message);
}

const Element* Element::Load(std::string_view path)
{
    static std::map<std::string, Element> loaded;
    const std::optional<std::string> file = Resources::FindFile(path, ".xml");
    if (!file)
        return nullptr;
    // Map entries never move, so the returned pointer stays valid while other files load;
    // DataAsset uses it as a key.
    auto found = loaded.find(*file);
    if (found == loaded.end()) {
        // The 1 skips the slash: "/g/res/a/b.xml" in the folder "/g/res" is shown as "a/b.xml".
        const std::string shownName = file->substr(Resources::Folder().size() + 1);
        // An unreadable file counts as empty text and so ends as a parse error. Nothing is stored
        // when Parse throws.
        found = loaded.emplace(*file, Parse(Files::Read(*file).value_or(""), shownName)).first;
    }
    return &found->second;
}

Element Element::Parse(std::string_view xml, const std::string& fileName)
{
    LineCounter lines(xml, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        lines.At(result.offset).Fail(result.description());
    return Convert(document.document_element(), lines);
}

const Attribute* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view name) const
{
    const Attribute* attribute = Find(name);
    if (attribute == nullptr)
        place.Fail("<" + tag + "> needs \"" + std::string(name) + "\"");
    return *attribute;
}

void Element::Set(Attribute attribute)
{
    // Removes an earlier attribute of this name, which Find would otherwise meet first; the new
    // one goes to the end.
    Take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::optional<Attribute> Element::Take(std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    Attribute taken = std::move(*found);
    // Erasing shifts the later attributes, so pointers from Find do not outlive this.
    attributes.erase(found);
    return taken;
}
