#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/frame/RoleProp.h"

#include <deque>

class FrameAnimator;
class SpriteRenderer;

// The pooled body of anyone who walks on the islands: an animated sprite and its shadow, moved along a path.
class WalkerView : public Component {
public:
    void Bind(Binder& bind) override;

    // Puts on a look, and undoes whatever the last user left.
    virtual void Init(const std::string& look, const RoleProp& anchors);
    // Puts on another look while it lives: the clip it plays starts over in the new look, and it faces as it did.
    virtual void ChangeLook(const std::string& look, const RoleProp& anchors);
    const std::string& Res() const { return res; }
    void PlayIdel();
    void PlayMove();

    // True when it faces left.
    bool Flipx() const;
    void SetFlipx(bool facesLeft);

    void StartMoveByPath(std::vector<Vec2> path, Action onFinished, Callback<Vec2> onPoint = {});
    // A step of no length never arrives.
    void Move(float distance);
    // Heads for the point, and faces it.
    void UpdateMoveDesPos(Vec2 point);
    void OnMovedToDes();
    // The point also becomes the current waypoint.
    void SetPosition(Vec2 point);
    Vec2 MoveDir() const { return moveDir; }

    Ref<SpriteRenderer> showSp;
    Ref<FrameAnimator> animator;

protected:
    // The oldest of the pool, or a new one.
    template <class View>
    static Ref<View> TakeFrom(std::deque<Ref<View>>& pool, Prefab (*load)())
    {
        if (pool.empty())
            return load().Make<View>(Root());
        const Ref<View> oldest = pool.front();
        pool.pop_front();
        oldest->node->SetActive(true);
        return oldest;
    }

    // True once the waypoint is less than another such step away.
    bool Step(float distance);

    Ref<Node> shadowTf;
    std::string res;
    RoleProp roleProp;
    Action onMoveFinished;
    // The waypoints after the current one.
    std::vector<Vec2> movePath;

private:
    static Ref<Node> Root();
    void PutOn(const std::string& look, const RoleProp& anchors);
    void TakeNextWaypoint();

    Vec2 desMovePos;
    Vec2 moveDir;
    Callback<Vec2> onPointArrivaled;
};
