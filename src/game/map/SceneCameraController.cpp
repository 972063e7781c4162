/*
 * Moves and zooms the map camera from finger input and from scripted tweens. Each Update refreshes
 * the records of accepted fingers, then drags with one, pinches with two, or coasts otherwise, and
 * only afterwards removes the lifted fingers and reacts to a changed zoom. The gestures share
 * isAutoMove, autoMoveSpeed and lastScaleTime, through which a drag hands its speed to the glide
 * and a pinch holds both back for a while. Scripted moves that block control disable the
 * component, which halts this whole cycle.
 */
#include "game/map/SceneCameraController.h"

#include "engine/core/Clock.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Pointer.h"
#include "game/frame/Game.h"
#include "game/frame/InputUtils.h"
#include "game/guide/GuideMgr.h"
#include "game/map/IslandManager.h"
#include "game/rules/Global.h"
#include "game/rules/Tools.h"
#include "game/services/PlatformManager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(SceneCameraController);

const StaticReset SceneCameraController::reset(Lifetime::Run, maxSpeed);

namespace {

constexpr int kSimulatedFinger = 2;
constexpr Vec2 kSimulatedFingerOffset{-100, -100};

// Seconds after a pinch in which the fingers that are left neither drag nor flick.
constexpr float kNoDragAfterPinch = 0.2f;
constexpr float kNoGlideAfterPinch = 1;

constexpr float kGlideKeptPerFrame = 0.94f;
constexpr float kSlowestGlide = 0.04f;
constexpr float kSlowestFlick = 2;
constexpr float kSpringBackShare = 0.1f;
constexpr float kFollowShare = 0.1f;
constexpr float kShadeFromShareOfZoom = 0.8f;
constexpr float kRestAfterZoom = 0.5f;

// A fight's gate may lie this far from the middle of the view, in shares of its height, and stay clear of the fight's
// bars above and its buttons below, and of the sides of a window as narrow as 4:3.
constexpr Vec2 kFightRoom{0.4f, 0.18f};
constexpr float kLookAtFightSeconds = 0.5f;

// The tutorial's drag ends between the first two islands.
constexpr float kGuidedDragLimit = -3.65f;
constexpr float kGuidedDragRest = -3.6f;
constexpr float kGuidedDragFarEnough = -3.7f;
constexpr float kGuidedDragSettleSeconds = 0.2f;

bool IsGuidedDrag()
{
    return GuideMgr::IsGuiding(GuideType::MoveMap, 0);
}

} // namespace

void SceneCameraController::Bind(Binder& bind)
{
    BIND_FIELDS(minOthographicSize, maxOthographicSize, handScaleMaxOthographicSize, minOthographicSizeOverSize,
                isSimulateMultitouch);
}

void SceneCameraController::OnStart()
{
    // The zoom found on the camera at start is the normal one, to which ScaleToNormal returns and
    // beyond which LookAtFight does not stay.
    defaultCameraSize = MainCamera()->orthographicSize;
}

Ref<Camera> SceneCameraController::MainCamera() const
{
    return Get<Camera>();
}

bool SceneCameraController::IsTouchGameScene(const Touch& touch)
{
    return !Pointers::IsOverUi(touch.fingerId);
}

void SceneCameraController::SetViewRect(float left, float bottom, float right, float top)
{
    leftbottom = {left, bottom};
    rightup = {right, top};
}

// The view's centre may go a quarter of the view beyond the bounds.
Vec2 SceneCameraController::CheckBounds(Vec2 point) const
{
    const float size = MainCamera()->orthographicSize;
    // At size 3.3 on a 1920 by 1080 screen the slack is about 2.93 across and 1.65 up. It grows
    // with the zoom, so a position that was within bounds may fall outside after zooming in.
    const Vec2 slack = Vec2{size * Screen::Width() / Screen::Height(), size} * 0.5f;
    return {Math::Clamp(point.x, leftbottom.x - slack.x, rightup.x + slack.x),
            Math::Clamp(point.y, leftbottom.y - slack.y, rightup.y + slack.y)};
}

float SceneCameraController::UnitsPerPixel() const
{
    // The size is half the view's height, hence the 2: 3.3 on a screen 1080 high gives about
    // 0.0061 units per pixel.
    return 2 * MainCamera()->orthographicSize / Screen::Height();
}

void SceneCameraController::Update()
{
    if (GuideMgr::IsGuiding(GuideType::ClickPlatform, 0) || Global::isTouchBuildingUi)
        return;
    ForgetLostFingers();
    for (const Touch& touch : InputUtils::Touches())
        ReadTouch(touch);

    if (curTouchDict.Count() == 1)
        Drag(curTouchDict.begin()->second);
    else if (curTouchDict.Count() == 2)
        Pinch(curTouchDict.begin()->second, std::next(curTouchDict.begin())->second);
    else
        Coast();

    // Lifted fingers go last, so their final movement still counts in Drag and the speed it leaves
    // decides whether the map glides.
    EndFingers();
    // Comparing with the last handled size also catches zooms made by tweens, not just by Pinch.
    // It starts at 0, so the first full Update passes through here too.
    if (MainCamera()->orthographicSize != lastCameraSize)
        OnSizeChanged();
}

// A finger may have been lifted, and even put down again, while the camera was not looking.
void SceneCameraController::ForgetLostFingers()
{
    const auto isStillDown = [](int id) {
        // A touch with a known id that has just begun is a new press, so the old record is dropped
        // and ReadTouch may accept the finger afresh.
        return std::ranges::any_of(InputUtils::Touches(),
                                   [id](const Touch& touch) { return touch.fingerId == id && !touch.HasBegun(); });
    };
    if (beginTouchDict.IsEmpty())
        return;
    const std::vector<int> ids = beginTouchDict.Keys();
    for (const int id : ids) {
        // The simulated finger stays for as long as the real one.
        if (isStillDown(isSimulateMultitouch && id == kSimulatedFinger ? ids.front() : id))
            continue;
        beginTouchDict.Remove(id);
        curTouchDict.Remove(id);
        StopGlide();
    }
}

void SceneCameraController::ReadTouch(const Touch& touch)
{
    if (touch.HasBegun()) {
        // Any new press halts the glide, even one on the UI or a third finger, though neither of
        // those is recorded.
        StopGlide();
        if (beginTouchDict.Count() <= 1 && IsTouchGameScene(touch)) {
            beginTouchDict.Set(touch.fingerId, touch);
            followedTarget = nullptr;
        }
        // A new finger is only in beginTouchDict for now. It enters curTouchDict, and so counts
        // for the gesture, when it is read on a later frame.
        return;
    }
    if (!beginTouchDict.Contains(touch.fingerId))
        return;

    curTouchDict.Set(touch.fingerId, touch);
    // The twin is made once, while the real finger is alone, and then stays put. Moving the real
    // finger changes the distance between them, which Pinch reads as zooming.
    if (isSimulateMultitouch && beginTouchDict.Count() == 1) {
        Touch twin = touch;
        twin.fingerId = kSimulatedFinger;
        twin.position += kSimulatedFingerOffset;
        curTouchDict.Set(kSimulatedFinger, beginTouchDict.Set(kSimulatedFinger, twin));
    }
    if (touch.HasEnded()) {
        endIds.push_back(touch.fingerId);
        if (isSimulateMultitouch)
            endIds.push_back(kSimulatedFinger);
    }
}

void SceneCameraController::Drag(const Touch& touch)
{
    if (!Global::IsArmyOnTheMove())
        Time::SetTargetFrameRate(Game::kSmoothFrameRate);
    if (std::exchange(isScaleMode, false))
        autoMoveSpeed = {};

    const Vec2 travel = touch.position - beginTouchDict.At(touch.fingerId).position;
    // The test is on squared lengths, so a drag starts at about 1.41 times the distance within
    // which PlatformRaycast accepts a click. Once started it goes on, even if the finger returns
    // to its starting point.
    isAutoMove = isAutoMove || travel.SqrLength() > 2 * InputUtils::ClickTheadholdSqr;
    if (!isAutoMove || Time::SinceStart() - lastScaleTime < kNoDragAfterPinch)
        return;

    // Reached only by a real drag, so a finger that merely rests on the screen does not interrupt
    // the move to a fight.
    YieldToFingers();
    const Vec2 step = touch.delta * UnitsPerPixel();
    if (IsGuidedDrag()) {
        GuideMgr::HideGuide();
        const Vec2 from = node->Position();
        // Only leftward finger movement counts, and it takes the camera right up to the limit:
        // from x -3.7 a step of -0.2 would give -3.5 and is held at -3.65. The height does not
        // change.
        node->SetPosition({std::min(CheckBounds(from - Vec2{std::min(step.x, 0.0f), 0}).x, kGuidedDragLimit), from.y});
    } else {
        node->SetPosition(CheckBounds(node->Position() - step));
    }

    const Vec2 velocity = touch.deltaSeconds > 0 ? step / touch.deltaSeconds : step;
    // Half of the old speed is kept each frame, so a finger at rest loses its flick quickly: 12
    // falls to 6, 3 and 1.5, which is below kSlowestFlick.
    autoMoveSpeed = autoMoveSpeed * 0.5f + velocity * 0.5f;
    if (autoMoveSpeed.Length() > maxSpeed)
        autoMoveSpeed = autoMoveSpeed.Normalized() * maxSpeed;
}

void SceneCameraController::Pinch(const Touch& first, const Touch& second)
{
    StopGlide();
    YieldToFingers();
    lastScaleTime = Time::SinceStart();
    // The midpoint is taken once, when the pinch begins, so moving both fingers together does not
    // pan the map.
    if (!std::exchange(isScaleMode, true))
        midScaleTouchPos = (first.position + second.position) * 0.5f;

    const float spread = Distance(first.position, second.position) -
                         Distance(first.position - first.delta, second.position - second.delta);
    float& size = MainCamera()->orthographicSize;
    // Closing the fingers makes the spread negative and the view larger. Opening them by 108
    // pixels on a screen 1080 high, with limits of 3.3 and 8, changes the size by -0.94.
    size = Math::Clamp(size + spread * -2 / Screen::Height() * (maxOthographicSize - minOthographicSize),
                       minOthographicSize - minOthographicSizeOverSize, handScaleMaxOthographicSize);

    // The point between the fingers stays where it is.
    const Vec2 fromCentre = midScaleTouchPos - Screen::Size() * 0.5f;
    // Here lastCameraSize must still hold the size before this pinch step, while UnitsPerPixel
    // already uses the new one. From 5 to 4 on a screen 1000 high, a point 100 pixels off centre
    // goes from 1 unit away to 0.8, and the camera moves by the missing 0.2.
    node->SetPosition(node->Position() + fromCentre * ((lastCameraSize - size) / size * UnitsPerPixel()));

    const bool isFarthest = size >= handScaleMaxOthographicSize;
    // Logs once on reaching the farthest zoom. The flag is set again by a pinch that ends up
    // closer, or by ScaleToNormal.
    if (std::exchange(isCanLogEvent, !isFarthest) && isFarthest)
        PlatformManager::LogEvent("scaleMapToMin");
}

void SceneCameraController::Coast()
{
    if (Time::SinceStart() - lastScaleTime < kNoGlideAfterPinch)
        StopGlide();
    if (isAutoMove) {
        node->SetPosition(CheckBounds(node->Position() - autoMoveSpeed * Time::Delta()));
        // The loss is per frame, not per second: a glide at 30 along one axis needs about 107
        // frames to drop below kSlowestGlide.
        autoMoveSpeed *= kGlideKeptPerFrame;
        if (std::abs(autoMoveSpeed.x) < kSlowestGlide && std::abs(autoMoveSpeed.y) < kSlowestGlide)
            StopGlide();
    }
    if (!isAutoMove)
        Time::SetTargetFrameRate(Game::kNormalFrameRate);

    // With the default limits this adds 0.05 a frame, so a view pinched to 2.8 is back at 3.3 in
    // about ten frames.
    if (MainCamera()->orthographicSize < minOthographicSize)
        MainCamera()->orthographicSize += minOthographicSizeOverSize * kSpringBackShare;
    isScaleMode = false;
    if (followedTarget)
        node->SetPosition(Math::Lerp(node->Position(), followedTarget->Position(), kFollowShare));
}

void SceneCameraController::EndFingers()
{
    for (const int id : endIds) {
        beginTouchDict.Remove(id);
        curTouchDict.Remove(id);
        if (IsGuidedDrag())
            EndGuidedDrag();
        // A slow release ends the movement here. Otherwise isAutoMove stays set, and Coast carries
        // on from the next frame with the speed of the drag.
        if (autoMoveSpeed.Length() < kSlowestFlick)
            StopGlide();
    }
    endIds.clear();
}

void SceneCameraController::EndGuidedDrag()
{
    StopGlide();
    const auto onSettled = [this] {
        GuideMgr::ShowGuide();
        if (node->Position().x > kGuidedDragFarEnough)
            GuideMgr::EndStep(GuideType::MoveMap, 0);
    };
    // Control is blocked while the camera settles, so the player cannot start another drag before
    // the guide is shown again.
    MoveToPosition(kGuidedDragRest, 0, kGuidedDragSettleSeconds, onSettled, true);
}

void SceneCameraController::OnSizeChanged()
{
    float& size = MainCamera()->orthographicSize;
    if (size > handScaleMaxOthographicSize && size > maxOthographicSize)
        size = maxOthographicSize;
    // The bounds depend on the zoom, so the position is clamped again even if nobody has moved the
    // camera.
    node->SetPosition(CheckBounds(node->Position()));
    lastCameraSize = size;
    Game::islandMgr->SetIsShowPlatformColorShade(size >= kShadeFromShareOfZoom * handScaleMaxOthographicSize);
}

void SceneCameraController::StopGlide()
{
    isAutoMove = false;
    autoMoveSpeed = {};
}

void SceneCameraController::YieldToFingers()
{
    zoom.Kill();
    // Only a move started by LookAtFight gives way. Other moves run to their end even if they do
    // not block control.
    if (std::exchange(isMoveYielding, false))
        move.Kill();
}

void SceneCameraController::MoveToPosition(float x, float y, float time, Action onFinish, bool blockControl)
{
    // A target still being followed would pull against the tween in every Coast.
    followedTarget = nullptr;
    isMoveYielding = false;
    // The move that is replaced will never lift its own block.
    if (move.IsActive() && isMoveBlocking)
        SetEnabled(true);
    isMoveBlocking = blockControl;
    if (blockControl)
        SetEnabled(false);

    move.Kill();
    move = Tweens::ToPosition(node, CheckBounds({x, y}), time).OnDone([=, this] {
        // Control returns before the callback runs, so a callback that starts another blocking
        // move keeps its block.
        if (blockControl)
            SetEnabled(true);
        onFinish();
    });
}

void SceneCameraController::ScaleToNormal(float time, Action onFinish, bool blockControl)
{
    isCanLogEvent = true;
    if (blockControl)
        SetEnabled(false);
    const auto finish = [=, this] {
        if (blockControl)
            SetEnabled(true);
        onFinish();
    };
    const Ref<Camera> camera = MainCamera();
    // This tween is not stored in zoom, so YieldToFingers does not stop it. A block lasts half a
    // second longer than the zoom itself, because finish waits for kRestAfterZoom.
    Tweens::Value(
        this, [camera] { return camera->orthographicSize; }, [camera](float size) { camera->orthographicSize = size; },
        defaultCameraSize, time)
        .SetEasing(Ease::InOutQuad)
        .OnDone([=, this] { Tools::DelayTime(this, kRestAfterZoom, finish); });
}

void SceneCameraController::LookAtFight(Vec2 gate)
{
    if (!IsEnabled() || GuideMgr::IsOnGuide())
        return;
    const Ref<Camera> camera = MainCamera();
    const float size = std::min(camera->orthographicSize, defaultCameraSize);
    // Uses the zoom the view will end at, not the present one that UnitsPerPixel would give, so
    // the gate is judged by where it will finally appear.
    const float unitsPerPixel = 2 * size / Screen::Height();
    // Where the gate would lie, at that zoom, from the middle of what the window shows unhidden.
    const Vec2 middleFromCentre = Screen::SafeArea().Center() - Screen::Size() * 0.5f;
    const Vec2 fromMiddle = (gate - node->Position()) / unitsPerPixel - middleFromCentre;
    // Both shares are of the height: on a screen 1080 high the gate may lie 432 pixels to either
    // side and about 194 up or down before the camera moves.
    const Vec2 room = kFightRoom * Screen::Height();
    if (size < camera->orthographicSize) {
        zoom.Kill();
        zoom = Tweens::Value(
                   this, [camera] { return camera->orthographicSize; },
                   [camera](float value) { camera->orthographicSize = value; }, size, kLookAtFightSeconds)
                   .SetEasing(Ease::InOutQuad)
                   .SetClock(TweenClock::Frame);
    }
    if (std::abs(fromMiddle.x) > room.x || std::abs(fromMiddle.y) > room.y) {
        // The offset puts the gate in the middle of the safe area. If that lies 60 pixels right of
        // the screen's centre, the camera stops that much to the left of the gate.
        const Vec2 to = gate - middleFromCentre * unitsPerPixel;
        MoveToPosition(to.x, to.y, kLookAtFightSeconds);
        move.SetClock(TweenClock::Frame);
        // Must follow MoveToPosition, which clears the flag for every move it starts.
        isMoveYielding = true;
    }
}
