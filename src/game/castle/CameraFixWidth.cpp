/*
 * Sets the main camera's size in every frame from a fixed width and the window's shape.
 */
#include "game/castle/CameraFixWidth.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(castle::CameraFixWidth);

namespace castle {

void CameraFixWidth::Bind(Binder& bind)
{
    BIND_FIELDS(FIX_WIDTH);
}

void CameraFixWidth::Update()
{
    // A window twice as wide as high gives 750 * 0.5 / 2 = 187.5.
    Camera::Main()->orthographicSize = FIX_WIDTH * 0.5f / (Screen::Width() / Screen::Height());
}

} // namespace castle
