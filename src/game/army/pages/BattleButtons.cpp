/*
 * Runs the two kinds of battle button, one for a hero's skill and one for summoning. The skill
 * button reads its unit and skill on each Tick, greys itself once the unit is gone, and takes taps
 * again when the skill is ready. The summon button turns time into charges and spends them by
 * itself at the planted flag. Each has to be prepared, by SetSkill or Reset, before it is ticked.
 */
#include "game/army/pages/BattleButtons.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/skills/SkillBase.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/guide/GuideTypeRegister.h"
#include "game/map/IslandManager.h"
#include "game/rules/GlobalScreens.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(BattleSkillItem);
REGISTER_COMPONENT(BattleSummonItem);

namespace {

constexpr int kSummonSkillId = 3;
constexpr int kChargesAtTheStart = 2;
constexpr float kFreshChargeWait = 0.2f;
// A new player who lets more charges than this pile up is shown where to tap.
constexpr int kChargesBeforeHint = 3;
constexpr int kLastGroupWithHint = 2;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.1f;

} // namespace

void BattleSkillItem::Bind(Binder& bind)
{
    BIND_REQUIRED(guideTypeRegister, headImg, headShadowImg, hpProgessImg, timerProgressImg, timerMaskGo, deathGo,
                  selectedGo, lightGo, pressBtn);
    BIND_HANDLERS(OnClicked);
}

void BattleSkillItem::SetSkill(Ref<SkillBase> heroSkill)
{
    // The images are gathered once and kept, since SetSkill may run again on the same button for
    // another hero.
    if (allImgs.empty())
        allImgs = node->GetAllInSubtree<Image>();
    skill = heroSkill;
    skillId = skill->GetId();
    unit = skill->GetOwnerUnit();
    for (const Ref<Image>& head : {headImg, headShadowImg})
        Global::SetSoldiersIconByRes(head, unit->cfg->res);
    Tick();
    guideTypeRegister->Register();
    selectedGo->SetActive(false);
    // Clears a death left from an earlier hero, which would make every Tick return at once. It
    // also turns the light and the timer mask off, so the next Tick decides whether they show.
    SetIsDeath(false);
    pressBtn->SetIsCanClick(false);
}

bool BattleSkillItem::IsCanRelease() const
{
    return skill && skill->CdPercent() == 1;
}

void BattleSkillItem::Tick()
{
    // Death is final until the next SetSkill, so the materials are changed once and not on each
    // tick.
    if (isDeath)
        return;
    if (!unit || !unit->IsAlive()) {
        hpProgessImg->SetFillAmount(0);
        SetIsDeath(true);
        return;
    }
    hpProgessImg->SetFillAmount(Math::Fraction(unit->GetHp(), static_cast<float>(unit->cfg->hp)));
    // The mask shows what is left of the wait: at a CdPercent of 0.25 it fills 0.75, and at 1 it
    // is empty and hidden.
    timerProgressImg->SetFillAmount(1 - skill->CdPercent());
    timerMaskGo->SetActive(timerProgressImg->FillAmount() > 0);
    lightGo->SetActive(IsCanRelease() && !skill->IsInReleaseState);
    // Tick only ever allows taps. They are forbidden again by a tap, by death or by SetSkill.
    if (lightGo->IsActiveItself())
        pressBtn->SetIsCanClick(true);
}

void BattleSkillItem::SetIsDeath(bool isDead)
{
    isDeath = isDead;
    deathGo->SetActive(isDead);
    lightGo->SetActive(false);
    timerMaskGo->SetActive(false);
    for (const Ref<Image>& image : allImgs)
        image->SetMaterial(isDead ? Game::gameMgr->uiGray : Material::Default);
    if (isDead)
        pressBtn->SetIsCanClick(false);
}

void BattleSkillItem::OnClicked()
{
    // The unit may have died since the last Tick, while the button still looks alive.
    if (!unit || !unit->IsAlive())
        return;
    unit->ReleaseSkill();
    pressBtn->SetIsCanClick(false);
    AnalyticsMgr::LogEvent("hand_release_skill", "id", skillId);
}

void BattleSummonItem::Bind(Binder& bind)
{
    BIND_REQUIRED(countText, lightGo, timerProgressImg);
    BIND_HANDLERS(OnClicked);
}

void BattleSummonItem::Reset()
{
    const SkillCfg& summon = SkillCfgMgr::Instance().Dict().At(kSummonSkillId);
    accTime = 0;
    SetCount(kChargesAtTheStart);
    bornLeftTime = 0;
    lightGo->SetActive(false);
    interval = summon.triggerData;
    soldierId = Math::ToInt(summon.parm1);
    isMapHandShowed = false;
}

void BattleSummonItem::SetCount(int charges)
{
    count = charges;
    countText->SetText(ToText(count));
}

void BattleSummonItem::Tick(float dt)
{
    if (!Game::battleMgr->IsDoorBroken() || Game::battleMgr->IsPaused())
        return;
    accTime += dt;
    if (accTime >= interval) {
        // The interval is subtracted, not zeroed, so the excess counts toward the next charge:
        // 3.05 seconds of a 3 second interval leave 0.05.
        accTime -= interval;
        SetCount(count + 1);
        // Replaces whatever wait was left. A charge gained half a second after a summon therefore
        // goes out about 0.2 seconds later.
        bornLeftTime = kFreshChargeWait;
    }
    timerProgressImg->SetFillAmount(1 - accTime / interval);

    bornLeftTime -= dt;
    if (bornLeftTime <= 0 && count > 0 && Game::islandMgr->tranSummonFlag->IsActiveItself())
        Summon();
    // Starting from two charges, the hint needs a fourth, so two intervals must pass with none
    // spent. The flag allows it once for each Reset.
    if (!isMapHandShowed && Game::user->StageGroup() <= kLastGroupWithHint && count > kChargesBeforeHint) {
        isMapHandShowed = true;
        Game::islandMgr->SetIsShowSummonSkillHand(true);
    }
}

void BattleSummonItem::Summon()
{
    // Stored charges leave one at a time, a bornInterval apart, unless a fresh charge resets the
    // wait.
    bornLeftTime = bornInterval;
    if (const UnitPtr unit = Game::battleMgr->AddBattleUnit(soldierId, Game::islandMgr->SummonFlagPos(), true))
        unit->SetIsSummoned(true);
    SetCount(count - 1);
    Game::islandMgr->SetIsShowSummonSkillHand(false);
}

// A tap summons nothing; it makes the flag pulse to show where it is. The earlier pulse is killed
// first, or two sequences would pull at the same scale.
void BattleSummonItem::OnClicked()
{
    const Ref<Node> flag = Game::islandMgr->tranSummonFlag;
    seq.Kill();
    seq = Tweens::Sequence(this)
              .Then(Tweens::ToScale(flag, kPulseScale, kPulseSeconds))
              .Then(Tweens::ToScale(flag, 1, kPulseSeconds));
    AnalyticsMgr::LogEvent("hand_summon_skill", "id", count);
}
