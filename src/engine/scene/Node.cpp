/*
 * Keeps the tree of nodes: who owns whom, which nodes are active and where they stand. A subtree
 * is built or copied while detached, then Join adopts it and spreads activity through it, which
 * brings its components to life. Setters of placement change local values and call Displace, which
 * only drops cached transforms, and Place computes them again on demand. Each node is owned by its
 * parent's list and points back with a plain pointer, so moving one means Detach followed by Join.
 */
#include "engine/scene/Node.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent)
{
    return Join(std::unique_ptr<Node>(new Node(std::move(name))), parent);
}

// Works in two passes, since a field may refer to a node that is copied later. Fields are filled
// before the copy joins the scene, so OnCreate already finds them set.
Ref<Node> Node::Clone(Ref<Node> newParent) const
{
    CloneMap clones;
    std::unique_ptr<Node> copy = CopyTree(clones);

    std::vector<Component*> sources;
    CollectComponents(sources);
    for (Component* source : sources) {
        if (auto* twin = static_cast<Component*>(clones.Find(source)))
            Binder(*twin).CopyFrom(Binder(*source), clones);
    }
    return Join(std::move(copy), newParent);
}

std::unique_ptr<Node> Node::CopyTree(CloneMap& clones) const
{
    std::unique_ptr<Node> copy(new Node(name));
    clones.Add(this, copy.get());
    copy->layer = layer;
    copy->isActiveItself = isActiveItself;
    copy->anchoredPosition = anchoredPosition;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->sizeDelta = sizeDelta;

    // A class that no template can name was added by code, which will add it to the copy too.
    for (const auto& component : components) {
        // The copy is not in the scene yet, so attaching runs no hook.
        if (const ComponentType* type = ComponentType::Of(*component))
            clones.Add(component.get(), copy->Attach(type->create()));
    }
    for (const auto& child : children)
        copy->Adopt(child->CopyTree(clones));
    return copy;
}

void Node::Destroy()
{
    World::Doom(this);
}

void Node::DestroyChildren()
{
    for (const auto& child : children)
        child->Destroy();
}

std::string Node::Path() const
{
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool isActive)
{
    isActiveItself = isActive;
    RefreshActivity();
}

// The whole subtree has its new state before the first callback runs. Nothing is deleted before the frame ends, so
// the pointers hold while callbacks change the tree; the list may grow while it is walked, by a nested pass.
void Node::RefreshActivity()
{
    // Shared by nested passes, each of which uses the part from its own `first` and trims it off
    // again. If a callback starts a pass while 5 entries are listed, that pass begins at 5 and
    // leaves 5 behind.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    Settle(affected, first);
    affected.resize(first);
}

void Node::Settle(const std::vector<Component*>& affected, std::size_t first)
{
    // Fixed now, so entries of nested passes are not taken for this one's. Indices are used
    // because growth may move the storage.
    const std::size_t end = affected.size();
    for (std::size_t i = first; i < end; ++i)
        affected[i]->Create();
    for (std::size_t i = first; i < end; ++i)
        affected[i]->RefreshState();
}

void Node::SpreadActivity(std::vector<Component*>& affected)
{
    const bool isActive = isActiveItself && parent != nullptr && parent->isActiveInTree;
    // With this node unchanged nothing below it can have changed either, so the walk stops here.
    if (isActive == std::exchange(isActiveInTree, isActive))
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

Ref<Node> Node::Parent() const
{
    // The root of the world is hidden: to callers, its children have no parent.
    return parent == &World::Root() ? nullptr : parent;
}

Ref<Node> Node::Top()
{
    return Parent() ? parent->Top() : this;
}

void Node::SetParent(Ref<Node> newParent)
{
    // World values must be read before the move, while the old parent still applies.
    const Vec2 position = Position();
    const float worldRotation = Rotation();
    const Vec2 oldFactor = parent->WorldScale();
    SetParentKeepingLocal(newParent);

    const Vec2 newFactor = parent->WorldScale();
    // With a local scale of 3 and parents scaled 2 before and 4 now, the scale becomes 1.5, and 6
    // in the world as before. A new parent scaled to zero on an axis would mean dividing by zero,
    // so the local scale then stays.
    if (newFactor.x != 0 && newFactor.y != 0)
        SetScale(scale * Vec2{oldFactor.x / newFactor.x, oldFactor.y / newFactor.y});
    SetRotation(worldRotation);
    SetPosition(position);
}

void Node::SetParentKeepingLocal(Ref<Node> newParent)
{
    // Checked before anything is detached, so a refused move leaves the tree untouched.
    if (newParent && newParent->IsWithin(*this))
        throw Error(Path() + " cannot be put below itself");
    // Detaching leaves the activity flag alone, so a move between two active parents shows no
    // change to RefreshActivity and runs no hooks.
    Join(Detach(), newParent);
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

Ref<Node> Node::Join(std::unique_ptr<Node> node, const Ref<Node>& parent)
{
    Node& joined = (parent ? *parent : World::Root()).Adopt(std::move(node));
    joined.RefreshActivity();
    return &joined;
}

// All of a scene's top nodes are active before the first of them is created, as the children of one node would be.
void Node::JoinChildren(Node& scene)
{
    std::vector<Component*> affected;
    for (std::unique_ptr<Node>& child : std::exchange(scene.children, {}))
        World::Root().Adopt(std::move(child)).SpreadActivity(affected);
    Settle(affected, 0);
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    child->parent = this;
    // Cached transforms below were computed under another parent. Activity is left to the caller,
    // who must refresh it.
    child->Displace();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach()
{
    const auto place = parent->children.begin() + IndexInParent();
    // Moved out before the erase, which would otherwise delete the node. The node must have a
    // parent.
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> all;
    for (const auto& child : children)
        all.push_back(child.get());
    return all;
}

Ref<Node> Node::Find(std::string_view path)
{
    Node* found = this;
    for (const std::string& step : Split(path, '/')) {
        // Takes the first child of that name at each step and does not go back to try a namesake.
        const auto child = std::ranges::find(found->children, step, &Node::name);
        if (child == found->children.end())
            return nullptr;
        found = child->get();
    }
    return found;
}

int Node::IndexInParent() const
{
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::MoveToIndex(int index)
{
    const auto from = parent->children.begin() + IndexInParent();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating shifts only the siblings in between: in A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Node::MoveToEnd()
{
    MoveToIndex(parent->ChildCount() - 1);
}

void Node::SetLocalRotation(float degrees)
{
    rotation = degrees;
    Displace();
}

void Node::Rotate(float degrees)
{
    // Keeps the angle from growing without end: 350 and 20 more give 10. The sign is that of the
    // sum.
    SetLocalRotation(std::fmod(rotation + degrees, 360.0f));
}

void Node::SetScale(Vec2 value)
{
    scale = value;
    Displace();
}

void Node::SetPosition(Vec2 position)
{
    SetLocalPosition(parent != nullptr ? parent->WorldToLocal(position) : position);
}

float Node::Rotation() const
{
    return rotation + (parent != nullptr ? parent->Rotation() : 0);
}

void Node::SetRotation(float degrees)
{
    SetLocalRotation(degrees - (parent != nullptr ? parent->Rotation() : 0));
}

Vec2 Node::WorldScale() const
{
    return parent != nullptr ? parent->WorldScale() * scale : scale;
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Displace();
}

void Node::SetPivot(Vec2 value)
{
    pivot = value;
    Displace();
}

void Node::SetAnchoredPosition(Vec2 position)
{
    anchoredPosition = position;
    Displace();
}

void Node::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    Displace();
}

Vec2 Node::Size() const
{
    // Below a parent 200 wide, anchors at 0 and 1 with a delta of -20 give a width of 180.
    return AnchorSpan() + sizeDelta;
}

Rect Node::LocalRect() const
{
    const Vec2 size = Size();
    return {-size * pivot, size};
}

Vec2 Node::AnchorSpan() const
{
    // Anchors that lie together span nothing, so the parent's size, which may ask its own parent
    // in turn, is not needed.
    return parent == nullptr || anchorMin == anchorMax ? Vec2{} : parent->Size() * (anchorMax - anchorMin);
}

Vec2 Node::AnchorPoint() const
{
    if (parent == nullptr)
        return {};
    // Local positions count from the parent's pivot. In a parent of 200 by 100 with a central
    // pivot, both anchors at (1, 1) give the point (100, 50).
    const Vec2 fromParentsPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    return fromParentsPivot == Vec2{} ? Vec2{} : parent->Size() * fromParentsPivot;
}

const Affine& Node::Place() const
{
    const Affine local = Affine::From(LocalPosition(), rotation, scale);
    // Asking the parent places it first, so a placed node has only placed ancestors. Displace
    // relies on this when it stops at a node that is not placed.
    toWorld = parent != nullptr ? parent->ToWorld() * local : local;
    isPlaced = true;
    return toWorld;
}

void Node::Displace()
{
    if (!std::exchange(isPlaced, false))
        return;
    for (const auto& child : children)
        child->Displace();
}

Component* Node::Attach(std::unique_ptr<Component> component)
{
    Component* attached = components.emplace_back(std::move(component)).get();
    // Must precede the refresh, which reads the node to learn whether it is active.
    attached->node = this;
    attached->RefreshState();
    return attached;
}

void Node::CollectComponents(std::vector<Component*>& all) const
{
    for (const auto& component : components)
        all.push_back(component.get());
    for (const auto& child : children)
        child->CollectComponents(all);
}
