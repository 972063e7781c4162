/*
 * Builds every scene and prefab that can stand alone, each apart from the others, and reports
 * components that listen to fingers on nodes that no finger can hit. The list is made first: all
 * files are read to learn which are included by others, and only then are those taken out.
 */
#include "engine/assets/Element.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Fails only a node that has a graphic of its own, while no graphic in its subtree is a touch
// target and no collider lies there either.
bool CanBeTouched(const Node& node)
{
    const std::vector<Ref<Graphic>> graphics = node.GetAllInSubtree<Graphic>();
    return std::ranges::any_of(graphics, [](const Ref<Graphic>& graphic) { return graphic->touchTarget; }) ||
           !node.Get<Graphic>() || node.GetInSubtree<Collider>();
}

// Goes through the whole tree of elements, since a `use` may stand at any depth. Sources are
// gathered by address, which works only as long as loading a path yields the same element as
// looking it up here.
void CollectIncluded(const Element& element, std::set<const Element*>& included)
{
    if (const Attribute* path = element.tag == "use" ? element.Find("prefab") : nullptr)
        included.insert(Blueprint::FindSource(path->value));
    for (const Element& child : element.children)
        CollectIncluded(child, included);
}

// Not the data assets, whose roots bear class names. One that others include is built with them, since by itself it
// may lack the parameters and handlers that they give it.
std::vector<std::string> WholeTemplates()
{
    std::vector<std::string> paths = Resources::List("Scenes", ".xml");
    std::ranges::copy(Resources::List("Prefabs", ".xml"), std::back_inserter(paths));
    std::set<const Element*> included;
    for (const std::string& path : paths)
        CollectIncluded(*Element::Load(path), included);
    std::erase_if(paths, [&](const std::string& path) {
        const Element* root = Element::Load(path);
        // Looks at the first letter after the last dot: `game.ShopData` is dropped and `node` is
        // kept. Without a dot, `rfind` gives npos, and adding 1 wraps it to 0, the start of the
        // tag.
        return std::isupper(root->tag.at(root->tag.rfind('.') + 1)) != 0 || included.contains(root);
    });
    return paths;
}

void Check(const std::string& path)
{
    const std::unique_ptr<Node> root = Prefab::Load(path).BuildApart();
    for (const Ref<Component>& component : root->GetAllInSubtree<Component>()) {
        if (dynamic_cast<PointerListener*>(component.Get()) != nullptr && !CanBeTouched(*component->node))
            ADD_FAILURE() << path << ": " << component->node->Path() << " listens to fingers, but has no touch target";
    }
}

TEST(Templates, EverySceneAndTemplateBuildsAndItsControlsCanBeTouched)
{
    const std::vector<std::string> paths = WholeTemplates();
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Caught for each path, so that one template that cannot be built does not hide the faults
        // of the rest.
        try {
            Check(path);
        } catch (const std::exception& fault) {
            ADD_FAILURE() << path << ": " << fault.what();
        }
    }
}

} // namespace
