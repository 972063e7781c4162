/*
 * Wraps the tween, camera, battle and touch services in small calls that keep no state of their
 * own.
 */
#include "game/guide/GuideTools.h"

#include "engine/input/Input.h"
#include "game/battle/BattleMgr.h"
#include "game/frame/Game.h"
#include "game/map/SceneCameraController.h"

#include <algorithm>

namespace GuideTools {

Tween Sequence(Owner owner)
{
    return Tweens::Sequence(owner).SetClock(TweenClock::Frame);
}

Tween Delay(Owner owner, float seconds, Action action)
{
    return Tweens::Delay(owner, seconds, std::move(action)).SetClock(TweenClock::Frame);
}

void LookAt(std::optional<Vec2> point)
{
    constexpr float kSeconds = 0.5f;
    // Zoom and move get the same half second, so they run side by side; without a point the camera
    // is only zoomed.
    Game::sceneCameraControl->ScaleToNormal(kSeconds);
    if (point)
        Game::sceneCameraControl->MoveToPosition(point->x, point->y, kSeconds);
}

void SetCameraLocked(bool isLocked)
{
    Game::sceneCameraControl->SetEnabled(!isLocked);
}

void SetFightHeld(bool isHeld)
{
    Game::battleMgr->SetIsPaused(isHeld);
    SetCameraLocked(isHeld);
}

bool HasTouchBegun()
{
    // Wheel input is left out, so that turning the wheel does not pass for a tap.
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.HasBegun() && !touch.isWheel; });
}

} // namespace GuideTools
