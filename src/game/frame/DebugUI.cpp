/*
 * Writes a slider's value, unclamped, to a label, the camera's speed limit and the log.
 */
#include "game/frame/DebugUI.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/map/SceneCameraController.h"

REGISTER_COMPONENT(DebugUI);

void DebugUI::Bind(Binder& bind)
{
    BIND_REQUIRED(slider1Text);
    BIND_HANDLERS(OnSlider1ValueChange);
}

void DebugUI::OnSlider1ValueChange(float value)
{
    slider1Text->SetText(ToText(value));
    // Static, so it is set without a reference to the camera.
    SceneCameraController::maxSpeed = value;
    Log::Debug("OnSlider1ValueChange" + ToText(value));
}
