/*
 * Turns template XML into node trees. Load and Parse expand the XML into a Blueprint, which copies
 * of a Prefab share, and Make and BuildApart build a fresh subtree from it through a
 * TemplateInstance. Building takes two passes, nodes and components first and component fields
 * after them. A Prefab without a blueprint is the empty value: it tests false, and Require throws
 * when it is used.
 */
#include "engine/scene/Prefab.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Blueprint.h"

#include <map>

namespace {

const std::map<std::string_view, Vec2> kRectPoints{
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// The fallback passed as `value` also fixes the type, and so which ParseField reads the attribute.
template <class T>
T Read(const Element& placement, std::string_view name, T value)
{
    if (const Attribute* attribute = placement.Find(name))
        ParseField(value, {attribute->value, *attribute});
    return value;
}

Vec2 ReadRectPoint(const Element& placement, std::string_view name)
{
    // A missing attribute reads as "center" and gives (0.5, 0.5). Text that is not in the table is
    // read as a pair of numbers instead.
    const auto named = kRectPoints.find(Read<std::string>(placement, name, "center"));
    return named != kRectPoints.end() ? named->second : Read(placement, name, Vec2{});
}

// Along a stretched axis the node fills its parent but for the margins, and its size is not used.
void Stretch(Node& node, const Attribute& axes, const Insets& margin)
{
    if (axes.value != "all" && axes.value != "x" && axes.value != "y")
        FieldText{axes.value, axes}.Fail("is not all, x or y");
    // These vectors act as masks: "x" gives stretched (1, 0) and kept (0, 1), so each product
    // below touches one axis and leaves the other as it was.
    const Vec2 stretched{axes.value != "y" ? 1.0f : 0, axes.value != "x" ? 1.0f : 0};
    const Vec2 kept = Vec2::All(1) - stretched;
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 both = low + Vec2{margin.right, margin.top};
    node.SetAnchors(node.AnchorMin() * kept, node.AnchorMax() * kept + stretched);
    node.SetSizeDelta(node.SizeDelta() * kept - both * stretched);
    // The offset moves the pivot to where uneven margins put it. With left 10, right 30 and pivot
    // 0.5, the size delta is -40 and the shift is 10 - 40 * 0.5 = -10.
    node.SetAnchoredPosition(node.AnchoredPosition() + (low - both * node.Pivot()) * stretched);
}

// Stretch must come last, since it works from the anchors, pivot, size and position that are set
// before it.
void ApplyPlacement(Node& node, const Element& placement)
{
    const Vec2 anchor = ReadRectPoint(placement, "anchor");
    node.SetAnchors(anchor, anchor);
    node.SetPivot(ReadRectPoint(placement, "pivot"));
    node.SetAnchoredPosition(Read(placement, "pos", Vec2{}));
    node.SetSizeDelta(Read(placement, "size", Vec2{}));
    node.SetScale(Read(placement, "scale", Vec2::All(1)));
    node.SetLocalRotation(Read(placement, "rotation", 0.0f));
    node.SetLayer(Read(placement, "layer", 0));
    node.SetActive(Read(placement, "active", true));
    if (const Attribute* axes = placement.Find("stretch"))
        Stretch(node, *axes, Read(placement, "margin", Insets{}));
}

} // namespace

// Builds one copy of a blueprint: first every node and component, then the fields, which may refer to any of them.
class TemplateInstance {
public:
    std::unique_ptr<Node> Build(const Blueprint& blueprint)
    {
        std::unique_ptr<Node> root = BuildNode(blueprint);
        // Fields wait until the whole tree stands, because an id may belong to a node that is
        // built later than the component naming it.
        for (const auto& [component, element] : unread)
            Binder(*component).Read(*element, FieldScope(ids, *component->node, *root));
        return root;
    }

private:
    std::unique_ptr<Node> BuildNode(const Blueprint& blueprint)
    {
        std::unique_ptr<Node> node(new Node(blueprint.name));
        ApplyPlacement(*node, blueprint.placement);
        for (const std::string& id : blueprint.ids) {
            // One map serves the whole template, so an id must be unique across all its nodes, not
            // just among siblings.
            if (!ids.emplace(id, node.get()).second)
                blueprint.placement.place.Fail("two nodes have the id \"" + id + "\"");
        }
        for (const Element& element : blueprint.components) {
            const ComponentType* type = ComponentType::Named(element.tag);
            if (type == nullptr)
                element.place.Fail("there is no component class " + element.tag);
            unread.emplace_back(node->Attach(type->create()), &element);
        }
        for (const Blueprint& child : blueprint.children)
            node->Adopt(BuildNode(child));
        return node;
    }

    FieldScope::Ids ids;
    // Points into the blueprint, which has to stay alive until Build is done.
    std::vector<std::pair<Component*, const Element*>> unread;
};

Prefab Prefab::Load(std::string_view path)
{
    static std::map<const Element*, Prefab> loaded;
    const Element* source = Blueprint::FindSource(path);
    if (source == nullptr)
        return {};
    // If Expand throws, the entry stays empty, and the next Load of this template tries again.
    Prefab& prefab = loaded[source];
    if (!prefab)
        prefab.blueprint = std::make_shared<Blueprint>(Blueprint::Expand(*source, Resources::NameOf(path)));
    return prefab;
}

std::vector<Prefab> Prefab::LoadAll(std::string_view folder)
{
    std::vector<Prefab> prefabs;
    for (const std::string& path : Resources::List(folder, ".xml"))
        prefabs.push_back(Load(path));
    return prefabs;
}

Prefab Prefab::Parse(std::string_view xml)
{
    Prefab prefab;
    // Nothing is cached here: each call expands its own blueprint, named "node" for want of a
    // path.
    prefab.blueprint = std::make_shared<Blueprint>(Blueprint::Expand(Element::Parse(xml, "template"), "node"));
    return prefab;
}

const std::string& Prefab::Name() const
{
    return Require().name;
}

Ref<Node> Prefab::Make(Ref<Node> parent) const
{
    // The copy is complete before it joins, so a template that fails to build leaves the parent
    // untouched.
    return Node::Join(BuildApart(), parent);
}

std::unique_ptr<Node> Prefab::BuildApart() const
{
    return TemplateInstance().Build(Require());
}

const Blueprint& Prefab::Require() const
{
    if (!blueprint)
        throw Error("used a template that does not exist");
    return *blueprint;
}

void ParseField(Prefab& field, const FieldText& text)
{
    field = Prefab::Load(text.value);
    if (!field)
        text.Fail("is no template");
}
