#pragma once

#include "engine/scene/Prefab.h"
#include "game/fx/FlyEffectCells.h"

#include <map>

struct RewardCfg;

// Shows collected rewards: as icons that burst out and fly to the top bar, or drop onto the map with their amount.
//
// Callers pay the reward in a landing callback, so each of those runs exactly once: on landing, or when the game quits
// first. It may outlive the list item that asked for it; capture a Ref or values, not a bare `this` of an item.
class FlyEffectMgr : public Component {
public:
    static constexpr int showCount = 10;

    // Where the top bar's icons are. The top bar sets them.
    static inline Vec2 homeTopGoldIconPos;
    static inline Vec2 homeTopDiamondIconPos;
    static inline Vec2 homeTopWoodPos;
    static inline Vec2 homeTopMedalPos;

    static Ref<FlyEffectMgr> Instance() { return _instance; }

    // A kind without a counter of its own flies to the gold.
    void FlyEffectToTopBar(int propType, Vec2 from, Action onFirstArrival = {}, Action onLastArrival = {});
    void FlyEffectToTopBar(int propType, Vec2 from, Vec2 to, Action onFirstArrival = {}, Action onLastArrival = {});
    // A single icon.
    void FlyToTargetPos(int propType, Vec2 from, Vec2 to, float seconds, float delay, Action onArrived,
                        Ref<Node> parent);

    // These two also pay what they drop.
    void DropPropByRewardId(int rewardId, Vec2 worldPoint);
    void DropPropByRewardCfg(const RewardCfg* reward, Vec2 worldPoint);
    void DropProp(int propType, std::int64_t amount, Vec2 worldPoint, Action onEnd = {});
    void DropPropUI(int propType, std::int64_t amount, Vec2 uiPoint, Action onEnd = {});

    Ref<FlyEffectLable> ShowEffectLabel(int propType, Vec2 uiPoint, std::int64_t amount);
    void ShowFlutteringTextEffect(const std::string& text, Vec2 uiPoint);

    // Runs the callbacks of everything that is still in the air, in the order in which it started.
    void RunPendingLandings();
    int PendingLandingCount() const { return static_cast<int>(pendingLandings.size()); }

    Ref<FlyEffectCell> GetFlyEffectCell();
    void RecoverEffectCell(Ref<FlyEffectCell> cell);
    Ref<FlyEffectDropCell> GetFlyEffectDropCell();
    void RecoverEffectDropCell(Ref<FlyEffectDropCell> cell);
    Ref<FlyEffectLable> GetEffectLable();
    void RecoverEffectLable(Ref<FlyEffectLable> label);
    Ref<Node> GetFlyLable();

    // While this is on show, icons fly to the top bar there: for a mode that hides the game's canvas.
    Ref<Node> overlay;

private:
    void OnCreate() override;
    void OnAppQuit() override;

    // Notes the callback as pending, and gives the action that runs it unless it has run.
    Action Pend(Action landing);

    static inline Ref<FlyEffectMgr> _instance;
    static const class StaticReset reset;

    Prefab cellPrefab;
    Prefab labelPrefab;
    Prefab dropPrefab;
    Prefab flutteringTextPrefab;
    std::vector<Ref<FlyEffectCell>> effectCells;
    std::vector<Ref<FlyEffectDropCell>> effectDropCells;
    std::vector<Ref<FlyEffectLable>> effectLables;
    std::vector<Ref<Node>> flyLabels;
    std::map<int, Action> pendingLandings;
    int landingCount = 0;
};
