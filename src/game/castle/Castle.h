#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "game/castle/CastleTypes.h"

#include <optional>

namespace castle {

class CastleSkin;
class Level;
class PathPoint;
class Tank;
class TowerAutoAttack;

// One building of a level. It grows units up to its capacity, spends them on upgrades, sends them out as tanks, and
// changes hands when the other side's tanks bring them below zero.
class Castle : public Component, public PointerListener {
public:
    static constexpr int MaxLevel = 5;
    // As the count of a send.
    static constexpr int kHalf = -1;

    static constexpr int CapacityAt(int level) { return level * 10; }

    void Bind(Binder& bind) override;
    void Tick(float dt);

    int Count() const { return count; }
    void SetCount(int value);
    int Level() const { return level; }
    void SetLevel(int value);
    void UpdateOwnState(OwnState owner);
    void SetIsSelected(bool isSelected);

    bool CanLevelUp() const;
    void Upgrade();
    // False when no tank leaves: there is no way to the target, or none to send.
    bool TrySendOutTank(Ref<Castle> target, int units);
    void OnTankEnter(Ref<Tank> tank);
    bool HasOwnStateInConnected(OwnState owner) const;

    OwnState ownState = OwnState::None;
    // Those that a road reaches without passing another.
    std::vector<Ref<Castle>> connectedCastles;
    Ref<castle::Level> levelInst;
    Ref<PathPoint> pathPoint;

private:
    void OnStart() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;
    void OnPressLost(const PointerEvent& event) override;
    void OnFingerIn(const PointerEvent& event) override;
    void OnFingerOut(const PointerEvent& event) override;

    bool TakesOrders() const;
    void SearchConnectedCastle(Ref<PathPoint> point, Ref<PathPoint> cameFrom);
    void OnLevelChange(int newLevel);
    void Grow();
    void Decay();
    void Lose(int units);
    void TakeHit(int units);
    void FallTo(OwnState attacker);

    int level = 1;
    int count = 0;
    bool isAutoCreateTank = true;
    TankType tankType = TankType::Type1;
    BuildType buildType = BuildType::Type1;
    Ref<CastleSkin> castleSkin;
    Ref<Node> upgradeFlag;
    Ref<Node> upgradingGroup;
    Ref<TowerAutoAttack> towerAutoAttack;

    float accIncreaseTime = 0;
    float accDecreaseTime = 0;
    std::optional<float> lastTimeClick;
    // Hits since a neutral castle last lost a unit.
    int noneCount = 0;
    bool isUpgrading = false;
    Tween upgradeTimer;
};

bool AnyOwnedBy(const std::vector<Ref<Castle>>& castles, OwnState owner);

} // namespace castle
