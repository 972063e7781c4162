#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/Buff.h"
#include "game/config/Rows.h"
#include "game/frame/RoleProp.h"
#include "game/rules/BattleUnitType.h"

#include <array>

class BattleUnitEffect;
class BattleUnitView;
class Door;
class Platform;
class SkillBase;
enum class EffectPositonType;
enum class FrameAnimationEvent;

// One fighter on the map: a soldier, a hero, a monster, a building or a treasure box. Between fights its island ticks
// it, in a fight the battle manager. Its view keeps it alive until Remove, after which it counts as dead.
class BattleUnit : public Object, public std::enable_shared_from_this<BattleUnit> {
public:
    ~BattleUnit() override;

    // ---- Life (BattleUnit.cpp)

    // An id without a row is logged and gives nothing.
    static UnitPtr Create(int id, bool isPlayer);
    // Full health and no trace of a fight. The state stays.
    void ReInit();
    // After its kind has gained a level.
    void Upgrade();
    void StartBattle();
    void EndBattle() { isInBattleState = false; }
    void FightOver();
    // Gives the view back. Safe to repeat.
    void Remove();
    void FadeOutRemove(float delay);
    bool IsRemoved() const { return !unitView; }
    // A ladder rival's. It and what it summons wear the rival's colours, where the player's kinds have them.
    void MarkPvpEnemry();
    bool IsPvpEnemy() const { return isPvpEnemy; }

    // Cool-down and buffs, which run only in a fight.
    void PreTick(float dt);
    void Tick(float dt);

    // ---- What it is

    int GetId() const { return id; }
    int GetLevel() const { return cfg->level; }
    BattleUnitType GetBattleUnitType() const { return battleUnitType; }
    bool IsHero() const { return battleUnitType == BattleUnitType::Hero; }
    bool IsBoss() const { return battleUnitType == BattleUnitType::Boss; }
    bool IsEliteMonster() const { return battleUnitType == BattleUnitType::EliteMonster; }
    bool IsMonster() const { return battleUnitType == BattleUnitType::Monster; }
    bool IsBox() const { return battleUnitType == BattleUnitType::Box; }
    bool IsBuilding() const { return battleUnitType == BattleUnitType::Building; }
    bool IsRemote() const { return cfg->attRemote == 1; }
    bool IsAssassinator() const { return isAssassinator; }
    bool CanPatrol() const;
    bool IsCanHeal() const { return isCanHeal; }
    void SetIsCanHeal(bool value) { isCanHeal = value; }
    // A summoned unit fades out when the fight ends.
    bool IsSummoned() const { return isSummoned; }
    void SetIsSummoned(bool value) { isSummoned = value; }
    // Null for a unit without one.
    SkillBase* Skill() const { return skill.get(); }
    Ref<Platform> OwnerPlaform() const { return ownerPlaform; }
    void SetOwnerPlatform(Ref<Platform> island) { ownerPlaform = island; }

    float GetHp() const { return curHp; }
    bool IsAlive() const { return curHp > 0; }
    float getAttack() const;
    float GetMoveSpeed() const;
    float GetAttackSpeedRate() const;
    float GetAttackInterval() const { return cfg->attInterval / GetAttackSpeedRate(); }
    float GetAttackDistSqr() const { return attackDist * attackDist; }

    // ---- Its body

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Ref<BattleUnitView> View() const { return unitView; }
    // The view's node, and the node of its sprite.
    Ref<Node> Transform() const;
    Ref<Node> RoleTransform() const;
    const std::string& ObjectName() const;
    // True when it faces left. Boxes and buildings never do.
    bool Flipx() const;
    void SetFlipx(bool facesLeft);
    void TurnToward(Vec2 point) { SetFlipx(point.x < Position().x); }
    bool IsShow() const;
    void SetIsShow(bool isShow);
    void SetIsShowHp(bool isShow);
    Vec2 HeadPosition() const { return roleProp.headPos; }
    // Where its projectiles start.
    Vec2 EmitPositionInWorld() const;
    void Pause();
    void Resume();
    void ChangeSkin(bool isNormal);

    // ---- States and walking (BattleUnitStates.cpp)

    BattleUnitState State() const { return unitState; }
    bool IsIdleState() const { return unitState == BattleUnitState::Idle; }
    bool IsPatrolState() const { return unitState == BattleUnitState::Patrol; }
    bool IsInBattleState() const { return isInBattleState; }
    // On its way to another island, and free to open gates.
    bool IsInTransferState() const { return isInTransferState; }
    void SetIsInTransferState(bool value) { isInTransferState = value; }
    void SwitchToState(BattleUnitState state);

    // A later order replaces the walk and drops its callback. Boxes and buildings stay, and call back at once.
    void GoToPosition(Vec2 destination, Action onArrived = {});
    void GoToAttackDoor(Ref<Door> door);
    void GoPatrol(Vec2 point, Action onArrived);
    // Wanders over its island until StopPatrol.
    void GoPatrol();
    void StopPatrol() { goPatrolDelay.Kill(); }
    void TransferToPostion(Vec2 destination, Action onArrived);
    // A short pause before it acts.
    void Born(Action onBorn = {});
    void Win();
    void PlayBossShow();
    void PlayIdle();
    // Starts to cast, unless it is casting.
    void ReleaseSkill();
    void ReleaseSkill(Vec2 point);
    Vec2 GetPridictedFuturePositon(float dt) const;

    // ---- Targets and blows (BattleUnitCombat.cpp)

    UnitPtr AttackTarget() const;
    // Ignored for no unit or a dead one, and while casting.
    void SetAttackTarget(const UnitPtr& target);
    // These four forget a dead target or a broken gate.
    bool HasValidAttackTarget();
    bool HasValidAttackDoor();
    bool IsNeedFindTarget();
    bool CanSwitchToAttack();
    // The living target's position, else a point on the gate.
    Vec2 TargetPosition();
    // Where an attacker of this unit should stand. A melee attacker claims one of the points around it.
    Vec2 GetOneAttackPoint(BattleUnit& attacker);
    void ResetAttackPointIndex(int index) { attackPointFlags.at(index) = false; }

    void ShowHitEffect(bool isFireHit);
    // False when the unit resists.
    bool CheckAndShowAttackBack(Vec2 from, float distance, float seconds, Ease ease);
    // Nobody is hurt once the fight is decided.
    void DecHp(float damage);
    void AddHp(float hp);
    void SetMaxHp(float hp);
    void UpdateHpProgress();

    // ---- Statuses and the effects that it carries (BattleUnitStatuses.cpp)

    // Frozen, dizzy or stone, a unit does nothing at all.
    bool IsFrozen() const { return isFrozen; }
    bool IsDizzy() const { return isDizzy; }
    bool IsStone() const { return isStone; }
    bool IsBloodlust() const { return isBloodlust; }
    bool IsPoison() const { return poisonTween.IsActive(); }
    void SetFrozen(bool value, float seconds = 0);
    void SetDizzy(bool value, float seconds = 0);
    void SetStone(float seconds);
    void SetBloodlust(bool value, float seconds = 0);
    // A unit that is poisoned already starts its old poison over.
    void SetPoison(int count, float interval, float damage);
    void ClearBuffs();

    // One effect of each name: a second call only sets the first one's time. With 0 it plays once.
    Ref<BattleUnitEffect> AddEffect(const std::string& effectId, float duration);
    Ref<BattleUnitEffect> GetEffectByName(const std::string& effectId) const;
    Vec2 GetEffectPosition(EffectPositonType type) const;
    // Forgets the effect without stopping it.
    void RemoveEffect(const BattleUnitEffect& effect);
    void ClearAllEffect();

    const int id;
    const bool isPlayer;
    const SoldiersCfg* cfg;
    // The island that it returns to while it is in no garrison.
    Ref<Platform> lastPlaform;
    Buff attackBuff;
    Buff defenseBuff;
    Buff attackSpeedBuff;
    Buff moveSpeedBuff;
    int meleeAttackingCount = 0;
    float sortPriority = 0;
    // A building's stand point on its island.
    int platformPosIndex = 0;

private:
    static constexpr int kAttackPointCount = 16;
    static constexpr int kNoAttackPoint = -1;
    static constexpr float kHpBeforeReset = 1'000'000;

    struct Poison {
        int count = 0;
        float interval = 0;
        float damage = 0;
    };

    BattleUnit(int id, bool isPlayer, const SoldiersCfg& cfg, Ref<BattleUnitView> view);
    void SetUp();
    void PutOnLook();
    void ChangeLook();
    std::string LookName() const;
    bool IsStationary() const { return IsBox() || IsBuilding(); }
    ArmyBuffGroup& ArmyBuffs() const;

    void TickSkill(float dt);
    void Move(float dt);
    void TurnBackToTarget(float dt);
    void PassGateAt(Vec2 point);
    void EnterAttackState();
    void EnterSkillState();
    void StaggerDuel();

    void TickAttackState(float dt);
    bool IsSkillDueInsteadOfBlow();
    void Strike(Vec2 point);
    void Chase(float sqrDistance);
    void OnAnimationEvent(FrameAnimationEvent event);
    void DoNormalAttack();
    void Shoot();
    void DoNormalAttackAction(Vec2 from, Ref<BattleUnit> target, bool isFireHit);
    void DoSkillAttack();
    void OnSkillFinished();
    void OnDeath();
    void OnBoxDeath();
    void ReleaseAttackPoint();

    bool CanBeHarmed() const;
    void AddMark(const std::string& effectId, float seconds, Action onEnd);

    static const std::array<Vec2, kAttackPointCount> attackPoints;
    // Which side strikes first in the next duel.
    static inline bool isMyFirst = true;
    static inline int numId = 0;
    static const class StaticReset reset;

    std::array<bool, kAttackPointCount> attackPointFlags{};
    const int myNumId;
    const BattleUnitType battleUnitType;
    Ref<BattleUnitView> unitView;
    Ref<Platform> ownerPlaform;
    BattleUnitState unitState = BattleUnitState::None;
    std::unique_ptr<SkillBase> skill;
    RoleProp roleProp;

    Ref<BattleUnit> attackTarget;
    // The point around the target that this unit claimed.
    int attackTagertPosIndex = kNoAttackPoint;
    Ref<Door> targetDoor;
    float attackDist;
    // Seconds since the last blow began.
    float attackCDAcc = 0;
    // Seconds walked with its back to the target.
    float flipAccTime = 0;
    float curHp = kHpBeforeReset;
    float maxHp = kHpBeforeReset;

    bool isInBattleState = false;
    bool isInTransferState = false;
    bool isAssassinator = false;
    bool isCanHeal = true;
    bool isSummoned = false;
    bool isPvpEnemy = false;
    bool isFrozen = false;
    bool isDizzy = false;
    bool isBloodlust = false;
    bool isStone = false;

    OrderedMap<std::string, Ref<BattleUnitEffect>> effectDict;
    Poison poison;
    Tween poisonTween;
    Tween stoneSeq;
    Tween bornDelayTween;
    Tween goPatrolDelay;
};
