#pragma once

#include "engine/tween/Tween.h"

#include <optional>

// What the tutorial's steps and triggers share.
namespace GuideTools {

// These two run on the frame clock: the fight's clock stands still while a step is shown.
Tween Sequence(Owner owner);
Tween Delay(Owner owner, float seconds, Action action);

// Zooms the map's camera back to normal, and moves it to the point when there is one.
void LookAt(std::optional<Vec2> point);
void SetCameraLocked(bool isLocked);
// Pauses the fight and locks the camera, or undoes both.
void SetFightHeld(bool isHeld);

bool HasTouchBegun();

} // namespace GuideTools
