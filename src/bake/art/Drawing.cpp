/*
 * Turns one element of an art file into SVG that stands alone: variables are substituted,
 * repetitions written out, conditions settled and references copied in. Expander walks the source
 * tree, from AddChildren through AddRepeated to Add and back, and writes copies into a new tree
 * while each Scope builds on the one outside it. Gradients, clip paths and the like are passed
 * over in that walk and copied into a shared defs element when an attribute refers to them.
 * ExpandDrawing adds the rig before the element, then takes the clips out, measures the shapes and
 * serialises the tree.
 */
#include "bake/art/Drawing.h"

#include "bake/art/Outline.h"
#include "bake/art/Tones.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace bake {
namespace {

// A part that refers to itself would recurse until the stack ran out. AddPart counts its depth
// against this limit and throws instead.
constexpr int kMaxNesting = 60;

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::count(words, word) > 0;
}

// These are copied when something refers to them, so that each use has its own variables.
bool IsDefinition(std::string_view tag)
{
    return IsOneOf(tag,
                   {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter"});
}

// Raw format adds no indentation or line breaks, so equal nodes give equal text. Define relies on
// that to recognise a copy it already has.
std::string Serialise(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Expects the value after substitution. References and "none" pass without being parsed as
// colours.
void CheckPaint(std::string_view name, const std::string& value)
{
    const bool isPaint = IsOneOf(name, {"fill", "stroke", "stop-color", "data-ink"});
    if (isPaint && value != "none" && !value.starts_with("url(") && !ParsePaint(value))
        throw Error(fmt::format("{}=\"{}\" is no colour", name, value));
}

class Expander {
public:
    Expander(ArtLibrary& library, pugi::xml_node definitions) : library(library), definitions(definitions) {}

    void AddChildren(Element element, const Scope& scope, pugi::xml_node into)
    {
        // Text and elements are carried over; other nodes, such as comments, are dropped.
        // Definitions are skipped too, since Define copies them on demand.
        for (const pugi::xml_node child : element.node.children()) {
            if (child.type() == pugi::node_pcdata)
                into.append_child(pugi::node_pcdata).set_value(scope.Substitute(child.value()).c_str());
            else if (child.type() == pugi::node_element && !IsDefinition(child.name()))
                At(Element{element.source, child}, [&] { AddRepeated({element.source, child}, scope, into); });
        }
    }

    // The part's own data-set, and that of its file, are defaults here.
    pugi::xml_node AddPart(Element part, const Scope& outer, pugi::xml_node into)
    {
        if (++nesting > kMaxNesting)
            throw Error("a part uses itself");
        const pugi::xml_node copy = At(part, [&] {
            // The defaults go into a scope of this call's own, so one use of a part cannot change
            // the variables of another.
            Scope scope(outer, {});
            scope.AssignDefaults(part.source->Root().attribute("data-set").value());
            scope.AssignDefaults(part.node.attribute("data-set").value());
            return Add(part, scope, into);
        });
        --nesting;
        return copy;
    }

private:
    void AddRepeated(Element element, const Scope& outer, pugi::xml_node into)
    {
        // One copy is made for each combination of loop values. The element's data-set is worked
        // out anew in each round, before Add tests data-if, so both may use the loop variables.
        for (Scope::Values& values : outer.Combinations(element.node.attribute("data-for").value())) {
            Scope scope(outer, std::move(values));
            scope.Assign(element.node.attribute("data-set").value());
            Add(element, scope, into);
        }
    }

    static bool IsShown(pugi::xml_node node, const Scope& scope)
    {
        // Without a variable named look, the look counts as "1". So data-look="2 3" hides the
        // element then, and shows it when look is 2, provided that data-if holds as well.
        if (const pugi::xml_attribute looks = node.attribute("data-look")) {
            const std::string* look = scope.FindVariable("look");
            if (std::ranges::count(SplitWords(looks.value()), look ? *look : "1") == 0)
                return false;
        }
        const pugi::xml_attribute condition = node.attribute("data-if");
        return !condition || scope.IsTrue(condition.value());
    }

    pugi::xml_node Add(Element element, const Scope& scope, pugi::xml_node into)
    {
        // A hidden element gives an empty node. Calls on one do nothing in pugixml, so AddUsed can
        // go on without a test.
        if (!IsShown(element.node, scope))
            return {};
        const std::string_view tag = element.node.name();
        const bool isWhole = IsOneOf(tag, {"svg", "symbol", "rig"});
        // A whole file, symbol or rig becomes a plain group, as does a use, which gets the part it
        // names as a child.
        pugi::xml_node copy = into.append_child(isWhole || tag == "use" ? "g" : element.node.name());
        CopyAttributes(element, scope, copy);
        // CopyAttributes leaves out the id of an svg or symbol by itself, but not that of a rig.
        if (isWhole)
            copy.remove_attribute("id");
        if (tag == "clip" || tag == "pose")
            Set(copy, "data-place", element.source->Place(element.node));
        // The used part goes in before any children of the use itself, so those are painted over
        // it.
        if (tag == "use")
            AddUsed(element, scope, copy);
        AddChildren(element, scope, copy);

        // Bad geometry is caught here, while its line is known.
        Outline::Of(copy);
        TransformOf(copy);
        if (const pugi::xml_attribute joint = copy.attribute("data-joint");
            joint && ParseNumbers(joint.value()).size() != 2)
            throw Error("data-joint takes two numbers");
        return copy;
    }

    void CopyAttributes(Element element, const Scope& scope, pugi::xml_node copy)
    {
        const bool isWhole = IsOneOf(element.node.name(), {"svg", "symbol"});
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            if (IsOneOf(name, {"data-for", "data-set", "data-if", "data-look"}) || name.starts_with("xmlns"))
                continue;
            // The group that replaces an svg or symbol keeps ordinary attributes such as fill,
            // which its children inherit. Its id, its viewBox and its data attributes other than
            // these four are left out.
            if (isWhole && (name.starts_with("data-") || IsOneOf(name, {"id", "viewBox"})) &&
                !IsOneOf(name, {"data-line", "data-depth", "data-shine", "data-ink"}))
                continue;
            // Paint inside a style would get past both CheckPaint and the copying of references
            // below, which look at single attributes.
            if (name == "style")
                throw Error("write attributes in place of style");

            // Substitution comes first, so that a colour or a reference may itself be built from
            // variables.
            std::string value = scope.Substitute(attribute.value());
            CheckPaint(name, value);
            // Cuts off "url(" and the closing bracket, five characters in all: "url(#sky)" leaves
            // "#sky".
            if (value.starts_with("url(") && value.ends_with(')'))
                value = "url(#" + Define(value.substr(4, value.size() - 5), *element.source, scope) + ")";
            else if (name == "href" && IsDefinition(copy.name()))
                value = "#" + Define(value, *element.source, scope);
            copy.append_attribute(attribute.name()).set_value(value.c_str());
        }
    }

    void AddUsed(Element use, const Scope& scope, pugi::xml_node group)
    {
        if (!group.attribute("href"))
            throw Error("use needs an href");
        // The href is read from the group and not from the source, because there its variables are
        // already substituted.
        const Element part = library.Find(group.attribute("href").value(), *use.source);
        const pugi::xml_node copy = AddPart(part, scope, group);

        // The offset goes inside, so that the joint of a posed use is in the same coordinates as its x and y.
        Affine placement{.origin = {group.attribute("x").as_float(), group.attribute("y").as_float()}};
        const std::vector<float> box =
            ParseNumbers(group.attribute("width") ? part.node.attribute("viewBox").value() : "");
        // A width scales the part evenly both ways, and the height plays no role. With a viewBox
        // of "10 0 40 40" and a width of 20 the scale is 0.5 and the shift -5, so the box's left
        // edge at 10 lands on 0.
        if (box.size() == 4) {
            const float scale = group.attribute("width").as_float() / box[2];
            placement = placement * Affine::From(Vec2{-box[0], -box[1]} * scale, 0, Vec2::All(scale));
        }
        // The placement is multiplied on the left, so it acts after the part's own transform.
        if (group.attribute("x") || group.attribute("y") || box.size() == 4)
            Set(copy, "transform", TransformText(placement * TransformOf(copy)));
        // These go last, since the steps above still read them.
        for (const char* name : {"href", "x", "y", "width", "height"})
            group.remove_attribute(name);
    }

    // Copies a gradient, clip path or the like into the drawing, and gives its id there.
    std::string Define(const std::string& reference, const XmlSource& from, const Scope& scope)
    {
        pugi::xml_node copy = AddPart(library.Find(reference, from), scope, definitions);
        if (copy.name() == std::string_view("clipPath"))
            JoinShapes(copy);
        // The text is taken before the new id is set, so that a later equal copy matches it. The
        // first definition becomes defined0; the same one with the same variables is removed again
        // and shares that id, while other variables give defined1.
        const auto [known, isNew] = ids.emplace(Serialise(copy), fmt::format("defined{}", ids.size()));
        if (isNew)
            Set(copy, "id", known->second);
        else
            definitions.remove_child(copy);
        return known->second;
    }

    // A clip path may hold no groups, and a use has just become one.
    static void JoinShapes(pugi::xml_node clipPath)
    {
        if (!clipPath.child("g"))
            return;
        // ShapesIn works the transforms of the groups into the points, so a single path can
        // replace them.
        const std::string data = ShapesIn(clipPath).PathData();
        clipPath.remove_children();
        Set(clipPath.append_child("path"), "d", data);
    }

    ArtLibrary& library;
    pugi::xml_node definitions;
    // From the text of a definition to its id in the drawing.
    std::map<std::string, std::string> ids;
    int nesting = 0;
};

std::vector<Clip> TakeClips(pugi::xml_node root)
{
    std::vector<Clip> clips;
    // The nodes are gathered before the loop starts, so removing them on the way does not disturb
    // it.
    for (const pugi::xpath_node found : root.select_nodes(".//clip")) {
        const pugi::xml_node node = found.node();
        // The clips read so far are passed along, and the new one is stored afterwards, so a clip
        // can still see the one whose name it takes over.
        Clip clip = ReadClip(node, clips);
        const auto overridden = std::ranges::find(clips, clip.name, &Clip::name);
        (overridden != clips.end() ? *overridden : clips.emplace_back()) = std::move(clip);
        node.parent().remove_child(node);
    }
    return clips;
}

} // namespace

Drawing ExpandDrawing(ArtLibrary& library, Element element, const Scope& scope, pugi::xml_node frame,
                      const std::string& rig)
{
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    Expander expander(library, svg.append_child("defs"));
    // The frame is copied with its children and must have a child g, in which the drawing is
    // built.
    const pugi::xml_node outer = svg.append_copy(frame);
    pugi::xml_node root = outer.child("g");

    // The rig's clips come first, so that the drawing's own may build on them or take their place.
    pugi::xml_node rigClips = root.append_child("g");
    if (!rig.empty())
        expander.AddPart(library.Find("rigs/" + rig + ".xml", *element.source), scope, rigClips);
    expander.AddPart(element, scope, root);

    // Braced initialisers run in order, so the clips have left the tree before it is measured. The
    // rig's group may go only after its clips are read.
    Drawing drawing{.clips = TakeClips(root), .bounds = ShapesIn(svg).Bounds()};
    root.remove_child(rigClips);
    drawing.svg = std::make_shared<std::string>(Serialise(svg));
    return drawing;
}

} // namespace bake
