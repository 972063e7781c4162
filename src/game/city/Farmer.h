/*
 * Splits a farmer in two: FarmerView is the pooled scene object with its goods and panic sprites,
 * Farmer the logic that steers it. Farmer borrows a view from Create until Remove, and Farm holds
 * him by shared pointer.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/city/Walker.h"
#include "game/fx/PanicEffect.h"

#include <memory>
#include <optional>

class Farm;
class Sprite;

class FarmerView : public WalkerView {
public:
    void Bind(Binder& bind) override;
    static Ref<FarmerView> Create();
    void Remove();

    void SetRes(const Sprite& goods);
    void SetIsShowRes(bool isShown);
    void ShowPanicSpr(bool isShown, Action onBlinked = {});

private:
    // Views not in use; Create takes from here and Remove gives back.
    static inline std::deque<Ref<FarmerView>> farmerViewPool;
    static const class StaticReset reset;

    Ref<SpriteRenderer> sprRes;
    Ref<SpriteRenderer> sprPanic;
    std::optional<PanicEffect> panicEffect;
};

// Walks from the house to a tree or a gold spot, shakes it and carries the goods home. Once removed he does nothing.
class Farmer : public Walker {
public:
    static std::shared_ptr<Farmer> Create(int unitId, Ref<FarmerView> view, Ref<Farm> farm, Vec2 door);
    Farmer(int unitId, Ref<FarmerView> view, Ref<Farm> owner, Vec2 door);
    // The pending wait captures a bare this, so it must not outlive him.
    ~Farmer() { tweenWork.Kill(); }

    void Tick(float dt);
    void GotoWork(Ref<Node> spot, bool isTree, const Sprite& goods, float delay);
    void GotoHouse(bool showGoods, Action onInside = {});
    // He stands frozen while the mark over him blinks.
    void SetIsPanic(bool panics);
    bool IsInHouse() const { return isInHouse; }

    // Needs the view, so it must not be called after Remove, whereas Hide may be.
    void Show() { farmerView->node->SetActive(true); }
    void Hide();
    void Remove();

private:
    float GetMoveSpeed() const;
    void GoToPosition(Vec2 point, Action onArrived);
    void Wait(float seconds, Action then);
    void WalkToSpot();
    void GoInside(const Action& onInside);

    // Null once he has been removed.
    Ref<FarmerView> farmerView;
    // The point just inside the door; the doorstep is reckoned from it.
    Vec2 housePos;
    bool isFellingWood = true;
    // The one pending wait of his round.
    Tween tweenWork;
    Ref<Farm> farm;
    // True from the start, as he is created behind the door.
    bool isInHouse = true;
    bool isPanic = false;
    Ref<Node> tranTarget;
};
