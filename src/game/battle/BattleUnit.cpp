/*
 * Builds a fighter from its config row and carries it through fights until its view is given back.
 * Create makes the unit, and SetUp then dresses the view, hooks its animation events and enters
 * Idle. ReInit is the common reset behind SetUp, StartBattle and FightOver. The view's event
 * handler owns the unit while the unit points back at the view, a loop that Remove breaks; from
 * then on unitView is null. Attack and move speed are products of the row's value, the unit's own
 * buff and its army's buff.
 */
#include "game/battle/BattleUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnitView.h"
#include "game/battle/skills/SkillFactory.h"
#include "game/battle/skills/SummonSkills.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/rules/GlobalArmy.h"

namespace {

constexpr float kEliteScale = 1.2f;
constexpr float kWorldUnitsPerMoveSpeed = 1.5f;

} // namespace

const StaticReset BattleUnit::reset(Lifetime::Run, isMyFirst, numId);

UnitPtr BattleUnit::Create(int id, bool isPlayer)
{
    const SoldiersCfg* cfg = Global::GetSoldiersCfg(id);
    if (cfg == nullptr) {
        Log::Error("no unit has the id " + ToText(id));
        return nullptr;
    }
    UnitPtr unit(new BattleUnit(id, isPlayer, *cfg, BattleUnitView::Create()));
    // SetUp cannot run in the constructor: it calls shared_from_this, which needs a UnitPtr to own
    // the unit already.
    unit->SetUp();
    return unit;
}

BattleUnit::BattleUnit(int id, bool isPlayer, const SoldiersCfg& cfg, Ref<BattleUnitView> view)
    : id(id), isPlayer(isPlayer), cfg(&cfg), myNumId(++numId), battleUnitType(Global::GetBattleUnitTypeById(id)),
      unitView(view), skill(SkillFactory::CreateSkill(cfg.skillId)), attackDist(cfg.attDistance)
{
}

BattleUnit::~BattleUnit() = default;

void BattleUnit::SetUp()
{
    unitView->node->SetName((isPlayer ? "self" : "enemy") + ToText(myNumId));
    unitView->node->SetScale(IsEliteMonster() ? kEliteScale : 1);
    if (skill)
        skill->SetOwnerUnit(this);
    isAssassinator = dynamic_cast<SkillType11*>(skill.get()) != nullptr;
    isCanHeal = cfg->type != SoldiersType::Machine && cfg->type != SoldiersType::Box;

    PutOnLook();
    SetFlipx(false);
    // Through this handler the view holds its unit, so the view's callbacks may capture a bare `this`.
    unitView->animator->onAnimationEvent = [self = shared_from_this()](FrameAnimationEvent event) {
        self->OnAnimationEvent(event);
    };
    ReInit();
    SwitchToState(BattleUnitState::Idle);
}

void BattleUnit::PutOnLook()
{
    const auto anchors = ResMgr::GetRoleProp(cfg->res);
    roleProp = anchors ? *anchors : RoleProp{};
    unitView->Init(LookName(), roleProp);
    SetIsShowHp(Global::IsShowHp(battleUnitType));
}

// A unit that is already about may be walking or fighting, and goes on doing so in its new look.
void BattleUnit::ChangeLook()
{
    const auto anchors = ResMgr::GetRoleProp(cfg->res);
    roleProp = anchors ? *anchors : RoleProp{};
    unitView->ChangeLook(LookName(), roleProp);
}

std::string BattleUnit::LookName() const
{
    return isPvpEnemy && Global::HasRivalLook(id) ? cfg->res + "_rival" : cfg->res;
}

void BattleUnit::MarkPvpEnemry()
{
    // exchange gives the old flag, so a second call leaves the look alone.
    if (!std::exchange(isPvpEnemy, true))
        ChangeLook();
}

void BattleUnit::ReInit()
{
    SetMaxHp(static_cast<float>(cfg->hp));
    attackCDAcc = 0;
    meleeAttackingCount = 0;
    flipAccTime = 0;
    attackTarget = nullptr;
    attackTagertPosIndex = kNoAttackPoint;
    attackPointFlags.fill(false);
    targetDoor = nullptr;
    isFrozen = isDizzy = isBloodlust = isStone = false;
    isInBattleState = false;
    isInTransferState = false;
    // Killed here so that nothing still pending from before the reset ends inside the next fight.
    bornDelayTween.Kill();
    stoneSeq.Kill();
    unitView->ShowNormal();
    if (IsBox())
        unitView->HideHp();
}

void BattleUnit::Upgrade()
{
    cfg = Global::GetSoldiersCfg(id);
    curHp = maxHp = static_cast<float>(cfg->hp);
    // The look is swapped if the new row leads to another name than the view wears now.
    if (unitView->Res() != LookName())
        ChangeLook();
}

void BattleUnit::StartBattle()
{
    if (skill)
        skill->ReInit();
    ReInit();
    // Set after ReInit, which clears it.
    isInBattleState = true;
    // An archer draws a new range with each target, and must not bring the last one to the next gate.
    attackDist = cfg->attDistance;
    // The reset has cancelled the end of a birth.
    if (unitState == BattleUnitState::Born)
        SwitchToState(BattleUnitState::Idle);
}

void BattleUnit::FightOver()
{
    ReInit();
    ClearBuffs();
    ClearAllEffect();
}

void BattleUnit::Remove()
{
    if (IsRemoved())
        return;
    // Keeps the unit alive to the end of the method: the erase and the loss of the handler below
    // may drop its last other owners.
    const UnitPtr self = shared_from_this();
    ClearBuffs();
    ClearAllEffect();
    StopPatrol();
    bornDelayTween.Kill();
    stoneSeq.Kill();
    curHp = 0;
    unitState = BattleUnitState::None;
    std::erase(Game::battleMgr->dyingUnits, self);

    unitView->animator->onAnimationEvent = nullptr;
    // unitView is null before the view's own Remove runs, so a call that comes back here stops at
    // IsRemoved.
    std::exchange(unitView, nullptr)->Remove();
}

void BattleUnit::FadeOutRemove(float delay)
{
    if (!IsRemoved())
        unitView->FadeOut(delay, [this] { Remove(); });
}

void BattleUnit::PreTick(float dt)
{
    // Keeps growing past the interval, so a unit that has waited long enough may strike as soon as
    // it is in range.
    attackCDAcc += dt;
    for (Buff* buff : {&attackBuff, &defenseBuff, &attackSpeedBuff, &moveSpeedBuff})
        buff->Tick(dt);
}

bool BattleUnit::CanPatrol() const
{
    return battleUnitType == BattleUnitType::Soldiers || IsHero() || IsMonster() || IsEliteMonster();
}

ArmyBuffGroup& BattleUnit::ArmyBuffs() const
{
    return Game::battleMgr->armyBuffMgr.GetArmyBuff(isPlayer);
}

float BattleUnit::getAttack() const
{
    // Attack 100 with a buff of 1.5 and an army factor of 1.2 gives 180.
    return attackBuff.getValue() * static_cast<float>(cfg->att) * ArmyBuffs().Attack();
}

float BattleUnit::GetMoveSpeed() const
{
    return cfg->moveSpeed * moveSpeedBuff.getValue() * ArmyBuffs().MoveSpeed() * kWorldUnitsPerMoveSpeed;
}

float BattleUnit::GetAttackSpeedRate() const
{
    // GetAttackInterval divides by this: a buff of 1.5 and an army factor of 2 make 3, and an
    // interval of 1.5 seconds becomes 0.5.
    return attackSpeedBuff.getValue() * ArmyBuffs().AttackSpeed();
}

Vec2 BattleUnit::Position() const
{
    // A removed unit has no view left, so it logs and gives a default point. The accessors below
    // have no such branch and need the view.
    if (const BattleUnitView* view = unitView.Get())
        return view->node->Position();
    Log::Error("error 单位已经死亡");
    return {};
}

void BattleUnit::SetPosition(Vec2 position)
{
    unitView->SetPosition(position);
}

Ref<Node> BattleUnit::Transform() const
{
    return unitView->node;
}

Ref<Node> BattleUnit::RoleTransform() const
{
    return unitView->showSp->node;
}

const std::string& BattleUnit::ObjectName() const
{
    return unitView->node->Name();
}

bool BattleUnit::Flipx() const
{
    return unitView->Flipx();
}

void BattleUnit::SetFlipx(bool facesLeft)
{
    unitView->SetFlipx(facesLeft && !IsStationary());
}

bool BattleUnit::IsShow() const
{
    return unitView->node->IsActiveItself();
}

void BattleUnit::SetIsShow(bool isShow)
{
    unitView->node->SetActive(isShow);
}

void BattleUnit::SetIsShowHp(bool isShow)
{
    if (isShow)
        unitView->ShowHp(isPlayer, HeadPosition());
    else
        unitView->HideHp();
}

Vec2 BattleUnit::EmitPositionInWorld() const
{
    // The anchor is given for a unit that faces right, so facing left mirrors x: at (2, 1), an
    // anchor of (0.3, 0.5) emits from (1.7, 1.5).
    return Position() + Vec2{Flipx() ? -roleProp.emitPos.x : roleProp.emitPos.x, roleProp.emitPos.y};
}

void BattleUnit::Pause()
{
    unitView->Pause();
}

void BattleUnit::Resume()
{
    unitView->Resume();
}

void BattleUnit::ChangeSkin(bool isNormal)
{
    unitView->ChangeSkin(isNormal);
}
