/*
 * Brings new units into a fight or a garrison, and calls neighbours to help. In a fight units come
 * from Summon, which may give nothing, so its callers must allow for that; between fights the
 * barracks creates the unit itself and hands it to the island. Work that waits for an effect or a
 * delay goes through Later, so nothing is raised once the caster has been removed.
 */
#include "game/battle/skills/ReinforcementSkills.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/BattleUnitEffect.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"

namespace {

constexpr Vec2 kGraveOffset{0.05f, 0.05f};
constexpr float kGraveScale = 2;
constexpr Vec2 kCasterRingOffset{0, -0.25f};
constexpr Vec2 kGlowOffset{0.052f, -0.1f};
// More than eleven days, which stands for having no end.
constexpr float kForLifeSeconds = 1'000'000;

constexpr Vec2 kDoorstepOffset{0, -0.1f};
constexpr float kSpawnRestSeconds = 0.2f;
constexpr int kLongestTombWait = 2;

} // namespace

void SkillType26::ReleaseSkill(Action onFinish)
{
    CompleteAtClipEnd(onFinish);
    PlaySound(SoundDefine::soundSkill_heroGhoul);
    ShowEffect("skillEffectType6_1", targetPos + kGraveOffset)->node->SetScale(kGraveScale);
    ShowEffect(strRes + "_1", ownerUnit->Position() + kCasterRingOffset);

    const bool facesLeft = ownerUnit->Flipx();
    const Ref<Effect> spell = ShowEffect(strRes, targetPos);
    spell->SetFlipX(facesLeft);
    // Set after the effect is shown because the handler needs the effect itself: the unit rises
    // where the spell is when it ends, facing as the caster did at the release.
    spell->onEffectEndEvent = Later([=, this] { Raise(spell->node->Position(), facesLeft); });
}

void SkillType26::Raise(Vec2 point, bool facesLeft) const
{
    const UnitPtr unit = Summon(SummonIdByLevel(), point, facesLeft);
    if (!unit)
        return;
    unit->SetIsShowHp(true);
    unit->SetIsCanHeal(false);
    const Ref<Node> glow = unit->AddEffect(strRes + "_2", kForLifeSeconds)->node;
    // Added to the place AddEffect gave the glow, not put in its stead.
    glow->SetLocalPosition(glow->LocalPosition() + kGlowOffset);
}

void SkillType27::ReleaseSkill(Action onFinish)
{
    // The cast is over at once, before the unit appears; Summon waits for the effect's event.
    // Place and facing are noted now, since the caster is free to move meanwhile.
    SkillBase::ReleaseSkill(onFinish);
    const Vec2 point = ownerUnit->Position();
    ShowEffectWithEvent("skillEffectType6", point,
                        [this, point, facesLeft = ownerUnit->Flipx()] { Summon(SummonIdByLevel(), point, facesLeft); });
}

Vec2 SpawningBuildingSkill::Doorstep() const
{
    return ownerUnit->Position() + kDoorstepOffset;
}

void SpawningBuildingSkill::AddBattleUnitToBattle() const
{
    // The id is parm1 as it stands, without the level that SummonIdByLevel adds. PopIn accepts the
    // null that Summon may return.
    PopIn(Summon(Math::ToInt(cfg->parm1), Doorstep(), true));
}

void SpawningBuildingSkill::CompleteShortly(Action onFinish)
{
    // A building that is dead by then does not complete: its counters stay as they are and
    // onFinish is not called.
    After(kSpawnRestSeconds, CompletionIfAlive(onFinish));
}

void SkillType33::ReInit()
{
    SkillBase::ReInit();
    // The flag is shared, so starting any one tomb shuts them all. It must therefore be set after
    // the last tomb has been initialised.
    canRelease = false;
    leftCount = Math::ToInt(cfg->parm2);
}

bool SkillType33::CanReleaseSkill(SkillTriggerType filter)
{
    return canRelease && leftCount > 0 && SkillBase::CanReleaseSkill(filter);
}

void SkillType33::ReleaseSkill(Action onFinish)
{
    // Counted at the release and not when the unit appears, so a unit still waiting is already
    // paid for.
    leftCount--;
    // The wait is a whole number of seconds, so tombs released together need not open together.
    After(static_cast<float>(Random::Between(0, kLongestTombWait + 1)), [this, onFinish] {
        ShowEffect(strRes, Doorstep());
        AddBattleUnitToBattle();
        CompleteShortly(onFinish);
    });
}

bool SkillType100::CanReleaseSkill(SkillTriggerType filter)
{
    if (!SkillBase::CanReleaseSkill(filter))
        return false;
    // In a fight only a barracks that takes part may release; otherwise there must be a dead unit
    // on its island to replace, and without an island the answer is no.
    if (Global::GameStatus == GAMESTATUS::FIGHTING)
        return ownerUnit->IsInBattleState();
    const Ref<Platform> island = ownerUnit->OwnerPlaform();
    return island && island->DeadBattleUnitCount() > 0;
}

void SkillType100::ReleaseSkill(Action onFinish)
{
    if (ownerUnit->IsInBattleState())
        AddBattleUnitToBattle();
    else
        AddBattleUnitToPlatform();
    CompleteShortly(onFinish);
}

void SkillType100::AddBattleUnitToPlatform() const
{
    const UnitPtr unit = BattleUnit::Create(Math::ToInt(cfg->parm1), ownerUnit->isPlayer);
    if (!unit)
        return;
    // This path does not go through Summon, so it has to pass on the mark itself.
    if (ownerUnit->IsPvpEnemy())
        unit->MarkPvpEnemry();
    const Ref<Platform> island = ownerUnit->OwnerPlaform() ? ownerUnit->OwnerPlaform() : ownerUnit->lastPlaform;
    unit->SetPosition(Doorstep());
    unit->lastPlaform = ownerUnit->lastPlaform;
    island->AddBattleUnit(unit, {});
    // The walk to the patrol post starts only after the birth is over.
    unit->Born([island, recruit = Ref(unit.get())] {
        // An order to line up may have come first.
        if (recruit->IsIdleState())
            recruit->GoToPosition(island->GetPatrolPos(recruit->shared_from_this()));
    });
    PopIn(unit);
}

void SkillType101::OnStartPrepareSkill()
{
    Game::audioMgr->PlaySoundHaojiao();
}

void SkillType101::ReleaseSkill(Action onFinish)
{
    Game::battleMgr->CallAroundBattleUnits();
    // The call goes out at once; parm1 only holds back the completion, from which the cooldown
    // starts anew.
    After(cfg->parm1, Completion(onFinish));
}
