#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/battle/BattleTypes.h"
#include "game/frame/RoleProp.h"

#include <deque>

class FrameAnimator;
class SpriteRenderer;
struct SoldiersCfg;

// The pooled body of someone who only walks about: a farmer, or a hero in the city.
class WalkerView : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(const std::string& look, const RoleProp& anchors);
    void PlayIdel();
    void PlayMove();
    void SetFlipx(bool facesLeft);
    // Heads for the point, and faces it.
    void UpdateMoveDesPos(Vec2 point);

    Ref<FrameAnimator> animator;

protected:
    template <class View>
    static Ref<View> TakeFrom(std::deque<Ref<View>>& pool, Prefab (*load)())
    {
        if (pool.empty())
            return load().Instantiate<View>(Root());
        const Ref<View> oldest = pool.front();
        pool.pop_front();
        oldest->node->SetActive(true);
        return oldest;
    }

    // True once the point is less than another such step away.
    bool Step(float distance);

    Vec2 desMovePos;
    Action onMoveFinished;

private:
    static Ref<Node> Root();

    Ref<SpriteRenderer> showSp;
    Ref<Node> shadowTf;
    std::string res;
    RoleProp roleProp;
    Vec2 moveDir;
};

// What drives such a body: a unit's row, and whether it stands or walks.
class Walker {
public:
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

protected:
    Walker(int unitId, Ref<WalkerView> view);
    ~Walker() = default;

    void SwitchToState(BattleUnitState state);

    const SoldiersCfg& cfg;
    BattleUnitState unitState = BattleUnitState::None;

private:
    Ref<WalkerView> body;
};
