/*
 * Turns the pointer's state into at most one touch per frame, carrying position and time from
 * frame to frame to work out the deltas.
 */
#include "game/frame/InputUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Statics.h"

#include <utility>

const StaticReset InputUtils::reset(Lifetime::Run, lastPos, isMouseDown, lastFrame, lastTime, m_touches);

const std::vector<Touch>& InputUtils::GetMouseSimulateTouches()
{
    constexpr int kSimulatedFinger = -1;
    // Later calls in a frame get the same list; a second pass would make the movement zero.
    if (std::exchange(lastFrame, Time::FrameCount()) == Time::FrameCount())
        return m_touches;

    const Vec2 position = Input::PointerPosition();
    FingerPhase phase = Input::WasPointerReleased() ? FingerPhase::Lifted : FingerPhase::Moving;
    if (Input::WasPointerPressed()) {
        phase = FingerPhase::Down;
        isMouseDown = true;
        // A press starts with zero movement, wherever the pointer was before.
        lastPos = position;
        lastTime = Time::SinceStart();
    }

    m_touches.clear();
    if (isMouseDown)
        m_touches.push_back({kSimulatedFinger, phase, position, position - lastPos, Time::SinceStart() - lastTime});
    lastPos = position;
    lastTime = Time::SinceStart();
    // Cleared only after the list is built, so the lifted touch is still reported once.
    isMouseDown = isMouseDown && phase != FingerPhase::Lifted;
    return m_touches;
}
