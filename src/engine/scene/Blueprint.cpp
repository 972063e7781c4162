/*
 * Turns a template's elements into a Blueprint tree that is ready to be built. Blueprint::Expand
 * starts an Expander on the root element, and ExpandNode and ExpandContent then call each other
 * down the tree, resolving references, parameters and styles on the way. A <use> gets an Expander
 * of its own, with its own parameters and id prefix, while the count of anonymous includes is
 * shared by reference. The including side amends the included nodes only once they are expanded,
 * so its values win. Localize runs last, over the finished tree.
 */
#include "engine/scene/Blueprint.h"

#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace {

// Amend puts these into the node's placement and offers other names to the first component.
constexpr std::array kNodeAttributes{"pos",    "size",    "scale",  "rotation", "pivot",
                                     "anchor", "stretch", "margin", "active",   "layer"};
// Bounds both styles built on styles and files including files, so a cycle ends in an error at its
// place in the template instead of exhausting the stack.
constexpr int kDeepestNesting = 24;

// Tags for a node with one component, whose fields stand among the node's attributes.
const std::map<std::string, std::string> kShorthands{
    {"image", "Image"}, {"text", "Text"}, {"sprite", "SpriteRenderer"}};

struct Localizer {
    std::string component;
    std::string keyField;
};

Localizer& TheLocalizer()
{
    // Being local, it is constructed on first use, so it can be set even while other globals are
    // still being initialised. Its component name is empty until then, which switches Localize
    // off.
    static Localizer localizer;
    return localizer;
}

// The styles of the data folder by name, the first of a name in the order of the files; gathered once for each folder.
const std::map<std::string, const Element*, std::less<>>& Styles()
{
    static std::string folder;
    static std::map<std::string, const Element*, std::less<>> styles;
    if (folder != Resources::Folder()) {
        styles.clear();
        for (const std::string& path : Resources::List("Styles", ".xml")) {
            // The map keeps pointers into the loaded elements, not copies, so these must outlive
            // it.
            for (const Element& style : Element::Load(path)->children)
                styles.try_emplace(style.Require("name").value, &style);
        }
        // Noted only after the gathering, so a style without a name, which ends it with an
        // exception, does not leave a partial map that passes for complete.
        folder = Resources::Folder();
    }
    return styles;
}

const Element& FindStyle(const std::string& name, const Place& usedAt)
{
    const auto style = Styles().find(name);
    // Fail must not return here, as the iterator is dereferenced next.
    if (style == Styles().end())
        usedAt.Fail("there is no style \"" + name + "\"");
    return *style->second;
}

// An element's own attributes hold over its styles', and a later style over an earlier one.
void ApplyStyles(Element& element, int depth = 0)
{
    // Taking the attribute out keeps it from reaching a component as a field.
    const std::optional<Attribute> names = element.Take("style");
    if (!names)
        return;
    if (depth > kDeepestNesting)
        names->place.Fail("the style is built on itself");
    // The loop below only fills in what is still missing, so whoever comes first wins. With
    // style="a b", b is applied first and a adds just what neither the element nor b has set.
    std::vector<std::string> latestFirst = SplitWords(names->value);
    std::ranges::reverse(latestFirst);
    for (const std::string& name : latestFirst) {
        // A copy, because the shared style must keep its name and its own style list for the next
        // use. The name goes, or it would become the name of the node.
        Element style = FindStyle(name, names->place);
        style.Take("name");
        // The style's own bases are worked into the copy first, so the style holds over what it is
        // built on.
        ApplyStyles(style, depth + 1);
        for (const Attribute& attribute : style.attributes) {
            if (element.Find(attribute.name) == nullptr)
                element.Set(attribute);
        }
    }
}

// Judges by the letter after the last dot: "ui.Button" is a component, "image" is not. Without a
// dot rfind gives npos, and adding 1 wraps round to index 0. A tag that is empty or ends in a dot
// makes at() throw.
bool IsComponent(const Element& element)
{
    const char initial = element.tag.at(element.tag.rfind('.') + 1);
    return initial >= 'A' && initial <= 'Z';
}

// Searches depth first, the node itself included. A node can carry several ids, since the root of
// an included template keeps its own and gains that of the <use>. The pointer holds only until a
// list of children above the node changes.
Blueprint* FindById(Blueprint& node, const std::string& id)
{
    if (std::ranges::count(node.ids, id) > 0)
        return &node;
    for (Blueprint& child : node.children) {
        if (Blueprint* found = FindById(child, id))
            return found;
    }
    return nullptr;
}

// Takes the <slot/> out, and moves the content into its place.
bool FillSlot(Blueprint& node, const std::string& slotId, std::vector<Blueprint>& content)
{
    for (auto child = node.children.begin(); child != node.children.end(); ++child) {
        if (child->ids == std::vector{slotId}) {
            // Both calls invalidate the loop's iterators, hence the return right after. Empty
            // content simply removes the slot. When no slot is found, the content has not been
            // moved from and the caller can still place it.
            node.children.insert(node.children.erase(child), std::make_move_iterator(content.begin()),
                                 std::make_move_iterator(content.end()));
            return true;
        }
        if (FillSlot(*child, slotId, content))
            return true;
    }
    return false;
}

// A component that the node has already is amended, not added again.
void MergeComponent(Blueprint& node, Element component)
{
    // Matched by tag. Given attributes overwrite those of the same name and the others stay, but
    // given children replace the old ones as a whole.
    const auto present = std::ranges::find(node.components, component.tag, &Element::tag);
    if (present == node.components.end()) {
        node.components.push_back(std::move(component));
        return;
    }
    for (Attribute& attribute : component.attributes)
        present->Set(std::move(attribute));
    if (!component.children.empty())
        present->children = std::move(component.children);
}

void Localize(Blueprint& node)
{
    const Localizer& localizer = TheLocalizer();
    // The size is read anew each round, as MergeComponent may append to this very list.
    for (std::size_t i = 0; i < node.components.size() && !localizer.component.empty(); ++i) {
        const Attribute* text = node.components[i].Find("text");
        if (text != nullptr && text->value.starts_with('$')) {
            // Copied out before the merge, which may reallocate the components and leave pointers
            // into them dangling. For text="$title" the text is removed and the key field receives
            // "title".
            const Attribute key = *node.components[i].Take("text");
            MergeComponent(
                node, {localizer.component, {{localizer.keyField, key.value.substr(1), key.place}}, {}, key.place});
        }
    }
    for (Blueprint& child : node.children)
        Localize(child);
}

// Expands the elements of one file, as it is included at one place.
class Expander {
public:
    Expander(int& anonymousCount, int depth, std::string idPrefix)
        : anonymousCount(anonymousCount), depth(depth), idPrefix(std::move(idPrefix))
    {
    }

    // Takes the values of the file's parameters out of `use`.
    Blueprint ExpandFile(const Element& root, Element& use)
    {
        // An entry of the list is a name or name=default, as in "label, size=10".
        const Attribute* declared = root.Find("params");
        for (const std::string& entry : Split(declared != nullptr ? declared->value : "", ',')) {
            const std::size_t equals = entry.find('=');
            const std::string name(Trim(entry.substr(0, equals)));
            // This makes an entry even when no value follows. An empty one marks a declared
            // parameter without a value, which Resolved needs to see to drop the attributes that
            // use it.
            std::optional<std::string>& value = parameters[name];
            // What is left in `use` afterwards is no parameter, and amends the included node
            // instead.
            if (const std::optional<Attribute> given = use.Take(name))
                value = given->value;
            else if (equals != std::string::npos)
                value = Qualified(std::string(Trim(entry.substr(equals + 1))));
        }
        // Must follow the loop above, as the root's own attributes may use the parameters. Its
        // children are passed on unresolved, since ExpandContent resolves each in turn.
        Element element = Resolved(root);
        element.Take("params");
        return ExpandNode(std::move(element), root.children, true);
    }

    std::string SlotId() const { return idPrefix + "<slot>"; }

private:
    // References are made whole before parameters are filled in, so those that a caller passes stay the caller's.
    std::string Qualified(const std::string& value) const
    {
        // With the prefix "menu.", "@title" becomes "@menu.title". An '@' inside a word, as in
        // "a@b", does not count as a reference.
        return value.starts_with('@') || value.find(" @") != std::string::npos ? ReplaceAll(value, "@", "@" + idPrefix)
                                                                               : value;
    }

    // The element without its children. An attribute that needs a parameter which has no value is left out.
    Element Resolved(const Element& source) const
    {
        Element element{.tag = source.tag, .place = source.place};
        for (Attribute attribute : source.attributes) {
            bool isComplete = true;
            attribute.value = Qualified(attribute.value);
            for (const auto& [name, value] : parameters) {
                const std::string mark = "{" + name + "}";
                if (attribute.value.find(mark) != std::string::npos) {
                    // One missing value is enough to drop the whole attribute, even if its other
                    // parameters are known.
                    isComplete = isComplete && value;
                    attribute.value = ReplaceAll(attribute.value, mark, value.value_or(""));
                }
            }
            if (isComplete)
                element.attributes.push_back(std::move(attribute));
        }
        // Comes after the parameters, so a parameter can choose the style. What a style brings in
        // is not searched for parameters or references.
        ApplyStyles(element);
        return element;
    }

    Element ResolvedDeeply(const Element& source) const
    {
        Element element = Resolved(source);
        element.Take("if");
        for (const Element& child : source.children)
            element.children.push_back(ResolvedDeeply(child));
        return element;
    }

    Blueprint ExpandNode(Element element, const std::vector<Element>& content, bool isRoot = false)
    {
        // Taken before the include, so the id of a <use> is never mistaken for a parameter.
        const std::optional<Attribute> id = element.Take("id");
        const auto shorthand = kShorthands.find(element.tag);
        Blueprint node;
        std::string slotId;
        std::string innerPrefix;
        if (element.tag == "use") {
            // A file whose root is a <use> without an id extends that template: both share one
            // prefix, so its nodes are addressed as if they stood in this file. Otherwise an id
            // "menu" below "hud." gives "hud.menu.", and a missing id gives a numbered one such as
            // "hud.#1.".
            const bool isVariant = isRoot && !id;
            innerPrefix = isVariant ? idPrefix : idPrefix + (id ? id->value : "#" + ToText(++anonymousCount)) + ".";
            Expander included(anonymousCount, depth + 1, innerPrefix);
            node = included.Include(element);
            slotId = included.SlotId();
        } else if (shorthand != kShorthands.end()) {
            node.components.push_back({.tag = shorthand->second, .place = element.place});
        } else if (element.tag != "node" && element.tag != "scene") {
            element.place.Fail("<" + element.tag + "> is not a kind of node");
        }
        if (id) {
            node.ids.push_back(idPrefix + id->value);
            node.name = id->value;
        }
        // After the include, so that attributes on the <use> override the template's, and after
        // the id, so that an explicit name replaces it.
        Amend(node, std::move(element));

        std::vector<Blueprint> children;
        // Gathered apart, because they may belong in the template's slot. They go to the end when
        // there is none. Content that fills a slot may hold a <slot/> of its own, which is left
        // for the next level.
        ExpandContent(content, node, children, innerPrefix);
        if (slotId.empty() || !FillSlot(node, slotId, children))
            node.children.insert(node.children.end(), std::make_move_iterator(children.begin()),
                                 std::make_move_iterator(children.end()));
        return node;
    }

    Blueprint Include(Element& use)
    {
        // A copy, since the attribute is removed below while the path is still needed.
        const std::string path = use.Require("prefab").value;
        const Element* root = Blueprint::FindSource(path);
        if (root == nullptr)
            use.place.Fail("there is no template \"" + path + "\"");
        if (depth > kDeepestNesting)
            use.place.Fail("\"" + path + "\" includes itself");
        use.Take("prefab");
        Blueprint node = ExpandFile(*root, use);
        if (root->Find("name") == nullptr)
            node.name = Resources::NameOf(path);
        return node;
    }

    // What is not an attribute of the node is a field of its first component.
    static void Amend(Blueprint& node, Element element)
    {
        // The place becomes that of the including element.
        node.placement.place = element.place;
        if (const std::optional<Attribute> name = element.Take("name"))
            node.name = name->value;
        for (Attribute& attribute : element.attributes) {
            if (std::ranges::count(kNodeAttributes, attribute.name) > 0)
                node.placement.Set(std::move(attribute));
            else if (!node.components.empty())
                node.components.front().Set(std::move(attribute));
            else
                attribute.place.Fail("a node has no attribute \"" + attribute.name + "\"");
        }
    }

    void ExpandContent(const std::vector<Element>& content, Blueprint& node, std::vector<Blueprint>& children,
                       const std::string& innerPrefix)
    {
        for (const Element& source : content) {
            Element element = Resolved(source);
            const std::optional<Attribute> condition = element.Take("if");
            // An "if" that was left out for want of a parameter value counts as false, so
            // if="{icon}" skips the element when no icon was given.
            if (source.Find("if") != nullptr && (!condition || condition->value.empty() || condition->value == "false"))
                continue;

            if (IsComponent(element)) {
                // Resolved afresh from the source, as `element` was made without its children.
                MergeComponent(node, ResolvedDeeply(source));
            } else if (element.tag == "slot") {
                // A placeholder, known by this single id, that FillSlot later replaces or removes.
                children.push_back({.ids = {SlotId()}});
            } else if (element.tag == "with") {
                AmendIncluded(node, std::move(element), source.children, innerPrefix);
            } else if (element.tag == "repeat") {
                Repeat(element, source.children, node, children);
            } else {
                // Copied before the element is moved away in the next statement.
                const std::string tag = element.tag;
                Blueprint& child = children.emplace_back(ExpandNode(std::move(element), source.children));
                if (child.name.empty())
                    child.name = tag;
            }
        }
    }

    void AmendIncluded(Blueprint& included, Element with, const std::vector<Element>& content,
                       const std::string& innerPrefix)
    {
        const std::string id = with.Require("id").value;
        // The id is relative to the included template: "title" under the prefix "menu." looks for
        // "menu.title". Content of the including side still waits in its own list and is not found
        // here.
        Blueprint* inner = FindById(included, innerPrefix + id);
        if (inner == nullptr)
            with.place.Fail("the included template has no node \"" + id + "\"");
        with.Take("id");
        Amend(*inner, std::move(with));
        // The longer prefix lets a nested <with> reach into a template that `inner` itself
        // includes.
        ExpandContent(content, *inner, inner->children, innerPrefix + id + ".");
    }

    void Repeat(const Element& repeat, const std::vector<Element>& content, Blueprint& node,
                std::vector<Blueprint>& children)
    {
        const Attribute& countText = repeat.Require("count");
        int count = 0;
        ParseField(count, {countText.value, countText});
        // A copy, so that i and n end with the loop and an inner repeat hides the outer values
        // only inside itself. The copy still shares the anonymous count, so includes in different
        // rounds get different prefixes.
        Expander round = *this;
        // A count of 3 gives i as 0, 1, 2 and n as 1, 2, 3. Zero or less gives nothing.
        for (int i = 0; i < count; ++i) {
            round.parameters["i"] = ToText(i);
            round.parameters["n"] = ToText(i + 1);
            round.ExpandContent(content, node, children, "");
        }
    }

    int& anonymousCount;
    int depth;
    std::string idPrefix;
    std::map<std::string, std::optional<std::string>> parameters;
};

} // namespace

Blueprint Blueprint::Expand(const Element& source, const std::string& name)
{
    int anonymousCount = 0;
    Expander expander(anonymousCount, 0, "");
    // With no arguments, parameters of the outermost template take their defaults or stay without
    // a value.
    Element noArguments;
    Blueprint root = expander.ExpandFile(source, noArguments);
    std::vector<Blueprint> noContent;
    // Nothing encloses the outermost template, so its slot is filled with nothing, which takes the
    // placeholder out.
    FillSlot(root, expander.SlotId(), noContent);
    if (source.Find("name") == nullptr)
        root.name = name;
    // Last, because a text may come from an include, a <with> or a later merge.
    Localize(root);
    return root;
}

const Element* Blueprint::FindSource(std::string_view path)
{
    // The path as given goes first: "Menu" is tried before "Prefabs/Menu". The result is null when
    // neither loads.
    const Element* source = Element::Load(path);
    return source != nullptr ? source : Element::Load("Prefabs/" + std::string(path));
}

// Affects only later expansions. The constant result allows the call to stand as the initialiser
// of a variable.
bool Blueprint::SetLocalizer(std::string componentName, std::string keyField)
{
    TheLocalizer() = {std::move(componentName), std::move(keyField)};
    return true;
}
