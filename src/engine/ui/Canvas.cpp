/*
 * Draws UI subtrees, finds the outermost canvases and fits screen canvases to the window. Drawing
 * walks the tree depth first, a node before its children, and carries down the opacity that
 * CanvasGroups multiply. Only the outermost canvas on a branch counts: Active lists it, and an
 * inner one is drawn as part of its walk.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

namespace {

template <class T>
T* EnabledComponent(const Node& node)
{
    T* component = node.Get<T>().Get();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

void DrawNode(Painter& painter, const Node& node, float opacity)
{
    if (const auto* group = EnabledComponent<CanvasGroup>(node))
        opacity *= group->Alpha();
    // Leaves out the whole subtree, renderers that take no opacity included.
    if (opacity <= 0)
        return;

    for (const auto& component : node.Components()) {
        if (!component->IsEnabled())
            continue;
        // A canvas met here, even the one being drawn, is passed over, since this walk draws its
        // subtree already; drawing it would recurse without end.
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            graphic->Draw(painter, opacity);
        else if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && !renderer->DrawsSubtree())
            renderer->Draw(painter);
    }

    // Set after the node's own components, so that the mask clips only the descendants.
    std::optional<Painter::Clip> clip;
    if (node.ChildCount() > 0 && EnabledComponent<RectMask>(node) != nullptr)
        clip.emplace(painter, node);
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActiveItself())
            DrawNode(painter, *child, opacity);
    }
}

void CollectOutermost(const Node& node, std::vector<Ref<Canvas>>& found)
{
    // Even a disabled canvas ends the search, so that those inside it are not taken for outermost.
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) {
        if (canvas->IsEnabled())
            found.push_back(canvas);
        return;
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActiveItself())
            CollectOutermost(*child, found);
    }
}

} // namespace

void Canvas::Bind(Binder& bind)
{
    Renderer::Bind(bind);
    BIND_FIELDS(mode);
}

void Canvas::Draw(Painter& painter)
{
    DrawSubtree(painter, *node);
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const
{
    return IsOverlay() || !Camera::Main() ? point : Camera::Main()->ScreenToWorld(point);
}

Vec2 Canvas::WorldToScreen(Vec2 point) const
{
    return IsOverlay() || !Camera::Main() ? point : Camera::Main()->WorldToScreen(point);
}

Ref<Canvas> Canvas::Of(const Node& node)
{
    // Asks the ancestors first, so that the canvas nearest the root wins.
    const Ref<Canvas> outer = node.Parent() ? Of(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

std::vector<Ref<Canvas>> Canvas::Active()
{
    std::vector<Ref<Canvas>> outermost;
    CollectOutermost(World::Root(), outermost);
    // False sorts before true, which puts overlays in front of world canvases; equal ones keep the
    // order of the tree.
    std::ranges::stable_sort(outermost, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->IsOverlay(), canvas->SortingDepth());
    });
    return outermost;
}

void Canvas::DrawSubtree(Painter& painter, const Node& root)
{
    DrawNode(painter, root, 1);
}

void Canvas::OnCreate()
{
    Screen::OnResize().Add(this, [this] { FitScreen(); });
}

void Canvas::OnEnabled()
{
    FitScreen();
}

void Canvas::FitScreen()
{
    if (!IsOverlay() || Of(*node).Get() != this)
        return;
    node->SetSize(Screen::Size());
    // The position is that of the pivot: on a screen of 800 by 600, a pivot of (0.5, 0.5) goes to
    // (400, 300).
    node->SetPosition(Screen::Size() * node->Pivot());
}

void CanvasGroup::Bind(Binder& bind)
{
    BIND_FIELDS(alpha, blocksTouches);
}
