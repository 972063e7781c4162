#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CloneMap;
class Component;

// One object of the scene: a named place in the tree that owns its children and its components.
//
// Every node has a rectangle, which the UI lays out and the world leaves empty. Its anchors are points of the parent's
// rectangle, from (0, 0) at the lower left to (1, 1); its pivot is the point of its own that its position refers to.
class Node final : public Object {
public:
    ~Node() override;

    // Without a parent the node stands at the top of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    // Copies the subtree and its components' bound fields. References into the subtree point at the copies.
    Ref<Node> Clone(Ref<Node> parent) const;

    // Takes effect at the end of the frame, after the disable and destroy callbacks.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the top of the scene down, parted by '/'.
    std::string Path() const;

    // Colliders meet, and cameras see, by layer.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // Itself: as it was last set, whatever its parents. In the tree: so are all of its parents, and it is in the scene.
    bool IsActiveItself() const { return isActiveItself; }
    bool IsActiveInTree() const { return isActiveInTree; }
    void SetActive(bool isActive);

    // The tree. Later siblings draw in front of earlier ones in the UI.
    Ref<Node> Parent() const;
    Ref<Node> Top();
    // Both make it the last child. The first keeps its place in the world, the second its local values.
    void SetParent(Ref<Node> newParent);
    void SetParentKeepingLocal(Ref<Node> newParent);
    // True of the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when there is no such child.
    Ref<Node> Child(int index) const { return children.at(index).get(); }
    std::vector<Ref<Node>> Children() const;
    // For walks that leave the tree as it is.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    // By names parted by '/'; nothing when absent.
    Ref<Node> Find(std::string_view path);

    int IndexInParent() const;
    // An index out of range means the nearest end.
    void MoveToIndex(int index);
    void MoveToEnd();

    // Placement in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    void Rotate(float degrees);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale(Vec2::All(value)); }

    // Placement in the world. On a screen canvas that is canvas pixels from the window's lower left corner.
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    const Affine& ToWorld() const { return isPlaced ? toWorld : Place(); }
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Apply(point); }

    // The rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    // How much larger it is than the span of its anchors: its size, when they lie together.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta.x, height - AnchorSpan().y}); }
    // In its own space.
    Rect LocalRect() const;

    // Components. The getters give nothing when there is none; searches of the tree start with this node.
    template <class T>
    Ref<T> Add()
    {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }

    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> own = Get<T>();
        return own || parent == nullptr ? own : parent->GetInParents<T>();
    }

    // Inactive children count.
    template <class T>
    Ref<T> GetInSubtree() const
    {
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetInSubtree<T>();
        return found;
    }

    // Inactive children count.
    template <class T>
    std::vector<Ref<T>> GetAllInSubtree() const
    {
        std::vector<Component*> all;
        CollectComponents(all);
        std::vector<Ref<T>> found;
        for (Component* component : all) {
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
        return found;
    }

    // For walks that add none.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Prefab;
    friend class Scenes;
    friend class TemplateInstance;
    friend class World;

    explicit Node(std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    void CollectComponents(std::vector<Component*>& all) const;
    std::unique_ptr<Node> CopyTree(CloneMap& clones) const;

    // A subtree is built apart, where it is inactive, and comes to life when it joins the scene.
    static Ref<Node> Join(std::unique_ptr<Node> node, const Ref<Node>& parent);
    static void JoinChildren(Node& scene);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    // Brings the components from `first` on to their nodes' state: all are created before the first is enabled.
    static void Settle(const std::vector<Component*>& affected, std::size_t first);

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    const Affine& Place() const;
    void Displace();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool isActiveItself = true;
    bool isActiveInTree = false;

    Vec2 anchoredPosition;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;

    // A node that is not placed has no placed descendant.
    mutable bool isPlaced = false;
    mutable Affine toWorld;
};
