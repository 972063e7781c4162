#include "game/map/SceneCameraController.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SceneCameraController);
