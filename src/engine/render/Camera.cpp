/*
 * Keeps the list of enabled cameras, sorted by depth when asked for, and converts between canvas
 * pixels and world units.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"

#include <algorithm>

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*> cameras;

} // namespace

void Camera::Bind(Binder& bind)
{
    BIND_FIELDS(orthographicSize, clearColor, depth, layers);
}

Ref<Camera> Camera::Main()
{
    return cameras.empty() ? nullptr : Active().back();
}

const std::vector<Camera*>& Camera::Active()
{
    // Depth can change at any time, so the order is checked at each call. Equal depths keep the
    // order of enabling.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth))
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const
{
    // With size 5 and a canvas 1000 high, a pixel is 0.01 units, so 100 pixels right of the centre
    // is 1 unit.
    return node->Position() + (point - Screen::Size() / 2) * (2 * orthographicSize / Screen::Height());
}

Vec2 Camera::WorldToScreen(Vec2 point) const
{
    return (point - node->Position()) * Math::Fraction(Screen::Height(), 2 * orthographicSize) + Screen::Size() / 2;
}

Rect Camera::View() const
{
    return Rect::FromCorners(ScreenToWorld({}), ScreenToWorld(Screen::Size()));
}

bool Camera::Sees(int layer) const
{
    return layers.empty() || std::ranges::count(layers, layer) > 0;
}

void Camera::OnEnabled()
{
    cameras.push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(cameras, this);
}
