#pragma once

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/Buff.h"
#include "game/rules/BattleUnitType.h"

class Door;
class Platform;

// Runs the fight between the armies of two islands: takes the units off them, steps the fight, decides who fights
// whom and when it is over, and hands the survivors back.
class BattleMgr : public Object {
public:
    using UnitFilter = std::function<bool(const BattleUnit&)>;

    // ---- The course of a fight (BattleMgr.cpp)

    void Init() {}
    // Unless it is instant, the armies line up first. `onResult` hears after the celebration whether the player won.
    void StartFightBetween(Ref<Platform> player, Ref<Platform> other, Callback<bool> onResult, BattleType type,
                           bool isInstantBattle);
    void Tick(float dt);
    bool IsPaused() const { return m_isPuased; }
    void SetIsPaused(bool isPaused);
    void Flee();
    // Ends whatever is left of a fight, without a result.
    void Clear();

    // A new unit, which joins its side at the end of the step. Nothing outside a running fight.
    UnitPtr AddBattleUnit(int id, Vec2 position, bool isPlayer);
    void AddBattleUnit(const UnitPtr& unit, bool isPlayer);
    // The horn: once in a fight, the garrisons of the enemy's neighbours come to help.
    void CallAroundBattleUnits();

    // Also true when there is no fight.
    bool IsDoorBroken() const;
    bool isBattleDoorCanOpen(Ref<Door> door) const { return door != battleDoor || IsDoorBroken(); }

    // The losses of the last fight, one entry for each kind that entered it, the largest first. The player's fallen
    // heroes go before all.
    std::vector<SoliderData> GetMyBattleSoliderDamageInfo() const;
    std::vector<SoliderData> GetOtherBattleSoliderDamageInfo() const;

    UnitPtr GetHeroById(int id) const;
    UnitList GetMyAllHero() const;
    UnitList GetAllBattleUnit(bool isPlayer) const { return Side(isPlayer); }
    float GetMyUnitsHp() const;
    float GetOtherUnitsHp() const;

    void ShowValidClickZone() const;
    std::vector<Ref<Platform>> GetAroundPlatforms() const;
    // Where the tutorial's hand points.
    Vec2 GetGuideHeroSkillPos() const { return Midpoint(); }
    Vec2 GetGuideSummonSkillHandPos() const;

    // The fight draws from a generator of its own, so that it runs the same whatever the rest of the map does between
    // its steps. Whoever acts for the fight from a tween's callback holds this meanwhile.
    [[nodiscard]] Random::Override UseFightRandom() { return Random::Override(fightRandom); }

    // ---- Who fights whom (BattleMgrTargets.cpp)

    // Pairs the armies of a fight that opens without a gate.
    void Fight();
    // Up to `maxCount` units of the longer list attack each unit of the shorter. Those paired leave their lists.
    static void AverageNearToNearTarget(UnitList& a, UnitList& b, int maxCount);
    static void AverageToTarget(const UnitList& units, const UnitList& targets, bool isReversed);
    void FindingAttackTarget(const UnitList& first, const UnitList& second);
    // These three pass over the dead.
    UnitPtr FindOneTargetForUnit(const BattleUnit& unit, const UnitList& enemies);
    static UnitPtr FindNearestTargetForUnit(const BattleUnit& unit, const UnitList& candidates);
    UnitPtr FindRemoteUnitTarget(const BattleUnit& unit, const UnitList& candidates);
    // One of the enemies with the longest reach. It leaves their list sorted that way.
    UnitPtr FindAssassinAttackTarget(const BattleUnit& assassin);
    static int GetAssassinCount(const UnitList& units);

    static void SortAsDistanceToPosition(UnitList& units, Vec2 position);
    // These find living units only, and never the unit itself. Given a list, they add to it and filter all of it.
    UnitList FindNearestTargetsForUnit(const BattleUnit& unit, int count, bool isSameSide,
                                       const UnitFilter& filter = {}) const;
    UnitList FindAllTargetsInDistanceForUnit(const BattleUnit& unit, float distance, bool isSameSide,
                                             UnitList found = {}) const;
    // No unit stands for the player's side.
    UnitList FindAllTargetsInDistanceForPosition(Vec2 position, float distance, const BattleUnit* unit, bool isSameSide,
                                                 UnitList found = {}) const;
    UnitList FindAllTargetsInDistanceForPosition(Vec2 position, bool isPlayer, float distance, bool isSameSide,
                                                 UnitList found = {}) const;

    Vec2 GetMaxDistanceUnitPosition(const BattleUnit& unit) const;
    // Where most of a side will stand when a skill lands.
    Vec2 GetSkillAutoReleasePosition(const BattleUnit& unit, bool isSameSide) const;
    // On one of the two islands or on their bridge.
    bool IsValidSkillPosition(Vec2 position) const;
    // Brings the boxes into the fight once a side is gone.
    void BoxFinalAttack(UnitList& enemies);

    // The enemy's gate that faces the player, and the player's that faces it.
    Ref<Door> battleDoor;
    Ref<Door> myDoor;
    // A unit enters when it dies, and leaves when it is removed.
    UnitList dyingUnits;
    ArmyBuffMgr armyBuffMgr;
    // While this is set the player cannot win. The page of a box's reward clears it.
    bool isExsitBoxUnits = false;
    // The health that each side has brought into the fight so far.
    float myAllHp = 0;
    float otherAllHp = 0;

private:
    using Census = OrderedMap<int, int>;

    UnitList& Side(bool isPlayer) { return isPlayer ? myBattleUnits : otherBattleUnits; }
    const UnitList& Side(bool isPlayer) const { return isPlayer ? myBattleUnits : otherBattleUnits; }
    bool IsASideEmpty() const { return myBattleUnits.empty() || otherBattleUnits.empty(); }
    Vec2 Midpoint() const;
    void SetBridgeZones(bool isOn) const;
    void SetSummoningAllowed(bool isAllowed) const;

    void Embattle(Action onLinedUp);
    void StartFightBetween(Ref<Platform> player, Ref<Platform> other, BattleType type);
    void HoldBackBoxesAndTombs();
    float Enlist(UnitList& units, Ref<Platform> home);
    void StartSiege();

    void TickUnits(float dt);
    void JoinPendingUnits();
    void RemoveDeath();
    void ReleaseTombs();
    void KeepSiegeGoing();
    void CheckFightOver();
    void RemoveSummonBoneSoldiers();

    void OnFightOver(bool isWin, bool isFlee);
    void SendReinforcementsHome();
    void OnBattleWin();
    void OnBattleFail();
    void WalkEnemiesHome();
    void CallGarrisonOf(Ref<Platform> island);

    UnitList myBattleUnits;
    UnitList otherBattleUnits;
    UnitList toAddMyBattleUnits;
    UnitList toAddOtherBattleUnits;
    // Called by the horn, and still on their way.
    UnitList arroundBattleUnits;
    // Held out of the fight until a side is gone.
    UnitList boxBattleUnits;
    UnitList tombBattleUnits;
    Census myBattleUnitsBefore;
    Census otherBattleUnitsBefore;
    Census myBattleUnitsAfter;
    Census otherBattleUnitsAfter;

    Ref<Platform> playerPlatform;
    Ref<Platform> otherPlatform;
    Callback<bool> onFightResultCallback;
    // Which side looks for targets first in the next step.
    bool isMyFirst = true;
    // The ends of the celebration and of the wait after lining up.
    Tween delaySeq;
    Tween emDelaySeq;
    bool m_isPuased = false;
    bool isCalledHelp = false;
    RandomSource fightRandom{0};
};
