#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Camera;

// Drives the camera over the map, the fights and the city: one finger pans and flicks, two zoom, and scripts move it.
// While it is disabled it ignores touches. It raises the frame rate for as long as the map is dragged or glides.
class SceneCameraController : public Component {
public:
    // Of a glide, in world units a second.
    static inline float maxSpeed = 30;

    void Bind(Binder& bind) override;

    void SetViewRect(float left, float bottom, float right, float top);
    Vec2 CheckBounds(Vec2 point) const;

    // With `blockControl` the player cannot move the camera meanwhile.
    void MoveToPosition(float x, float y, float time, Action onFinish = {}, bool blockControl = false);
    void ScaleToNormal(float time, Action onFinish = {}, bool blockControl = false);
    // Brings the gate where a fight is fought to the middle of the view, no farther out than the normal zoom, when it
    // would lie elsewhere. A guide or a script that holds the camera places it itself. A drag or a pinch takes over.
    void LookAtFight(Vec2 gate);
    // Until the next touch or scripted move.
    void FollowTarget(Ref<Node> target) { followedTarget = target; }

    static bool IsTouchGameScene(const Touch& touch);
    Ref<Camera> MainCamera() const;

private:
    void OnStart() override;
    void Update() override;

    void ReadTouch(const Touch& touch);
    void ForgetLostFingers();
    void Drag(const Touch& touch);
    void Pinch(const Touch& first, const Touch& second);
    void Coast();
    void EndFingers();
    void EndGuidedDrag();
    void OnSizeChanged();
    void StopGlide();
    void YieldToFingers();
    float UnitsPerPixel() const;

    static const class StaticReset reset;

    // Half-heights of the view, in world units.
    float minOthographicSize = 3.3f;
    float maxOthographicSize = 8;
    float handScaleMaxOthographicSize = 8;
    // How far a pinch may go past the closest zoom, to spring back.
    float minOthographicSizeOverSize = 0.5f;
    float defaultCameraSize = 3.3f;
    float lastCameraSize = 0;
    // For makers: one finger acts as two.
    bool isSimulateMultitouch = false;

    Vec2 leftbottom;
    Vec2 rightup;

    // The accepted fingers, as they began and as they are.
    OrderedMap<int, Touch> beginTouchDict;
    OrderedMap<int, Touch> curTouchDict;
    std::vector<int> endIds;

    // A drag is under way, or the camera glides.
    bool isAutoMove = false;
    Vec2 autoMoveSpeed;
    bool isScaleMode = false;
    float lastScaleTime = 0;
    Vec2 midScaleTouchPos;
    Ref<Node> followedTarget;
    bool isCanLogEvent = true;
    Tween move;
    bool isMoveBlocking = false;
    // The move gives way to the player's fingers, as does the zoom of a fight.
    bool isMoveYielding = false;
    Tween zoom;
};
