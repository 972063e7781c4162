#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"

#include <algorithm>

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

namespace {

std::vector<Canvas*> canvases;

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

void Canvas::SetMode(Mode value)
{
    mode = value;
    FitScreen();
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
    const Ref<Canvas> outer = node.Parent() ? Of(*node.Parent()) : nullptr;
    return outer ? outer : node.GetComponent<Canvas>();
}

std::vector<Ref<Canvas>> Canvas::Active()
{
    std::vector<Ref<Canvas>> outermost;
    for (Canvas* canvas : canvases) {
        if (Of(*canvas->node).Get() == canvas)
            outermost.push_back(canvas);
    }
    std::ranges::stable_sort(outermost, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->IsOverlay(), canvas->SortingDepth());
    });
    return outermost;
}

// TODO(#2): walk the subtree.
void Canvas::DrawSubtree(Painter&, const Node&) {}

void Canvas::OnCreate()
{
    Screen::OnResize().Add(this, [this] { FitScreen(); });
}

void Canvas::OnEnable()
{
    canvases.push_back(this);
    FitScreen();
}

void Canvas::OnDisable()
{
    std::erase(canvases, this);
}

void Canvas::FitScreen()
{
    if (!IsOverlay() || Of(*node).Get() != this)
        return;
    node->SetSize(Screen::Size());
    node->SetPosition(Screen::Size() * node->Pivot());
}

void CanvasGroup::Bind(Binder& bind)
{
    BIND_FIELDS(alpha, blocksRaycasts);
}
