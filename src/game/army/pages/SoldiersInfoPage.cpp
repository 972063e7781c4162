/*
 * Shows one unit's card, figures and skill, and levels up the player's own kinds for medals. Show
 * hides the optional parts, turns on those that suit an enemy or an own kind, and ends in
 * ResetStatus, which fetches the config row through item and fills in the texts. OnClickUpgrade
 * goes through the same ResetStatus, so item must be initialised or upgraded before that call.
 * Camp and other listeners hear of changes through messages and notifications.
 */
#include "game/army/pages/SoldiersInfoPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/pages/SkillUpgradeDescPage.h"
#include "game/army/pages/SoldiersInfoItem.h"
#include "game/army/pages/SoldiersUpdradeItem.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/fx/FlyEffectCells.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/CommonPram.h"
#include "game/ui/Tips.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(SoldiersInfoPage);

namespace {

constexpr int kLevelsPerTier = 10;
// The interval of a unit that never attacks.
constexpr float kNeverAttacks = 10000;
constexpr int kRewardFontSize = 25;
constexpr int kRewardIconSize = 50;

// The island stores its units as the player's army when it is told, so the arena's must not hear of it.
void UpgradeUnitsInCamp(int id)
{
    const Ref<Platform> camp = Game::islandMgr->playerPlatform;
    if (camp && Game::islandMgr->IsShowingPlayersGroup())
        camp->UpgradeBattleUnitsById(id);
}

} // namespace

void SoldiersInfoPage::Bind(Binder& bind)
{
    BIND_REQUIRED(item, tranInfo, tranExp, imgExpBar, textLevel, textName, textMedal, btnExpUpgrade, tranNotOwn);
    BIND_REQUIRED(tranEnemyDesc, textEnemyDesc, tranBtnReward, textDiamond, tranEffect, tranEffectBomb);
    BIND_REQUIRED(imgSkillIcon, textSkillName, textSkillDesc, textSkillLevel, textSkillType, tranBtnSkillInfo,
                  noteTips);
    BIND_REQUIRED(tranOnBattleFieldTag, tranBtnUp, tranBtnDown);
    BIND_HANDLERS(OnClickUpgrade, OnClickReward, OnClickSkillInfo, OnClickClose);
}

void SoldiersInfoPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    id = datas.Get<int>(0);
    // This and the summon id are set afresh on each showing, so nothing from the unit shown before
    // leaks into this one.
    strEnterEvent = datas.Count() > 1 ? datas.Get<std::string>(1) : "";
    textDiamond->SetText("x" + ToText(rewardDiamond));
    noteTips->HideTips();
    skillSommonSoldiersId = kNoSummon;
    item->InitSoldiersUpdradeItem(id);
    item->SetIsGray(false);

    const bool isOwned = Game::user->IsUnLockSoldiersOrHero(id);
    unitType = Global::GetBattleUnitTypeById(id);
    // Whatever is neither soldier nor hero counts as an enemy here, bosses included.
    const bool isEnemy = unitType != BattleUnitType::Soldiers && unitType != BattleUnitType::Hero;
    Global::ChangeImagesMaterial(tranExp, isEnemy ? Game::gameMgr->uiGray : Material::Default);
    // The branches below only switch on what they need, so parts left on by an earlier showing
    // have to go off first.
    for (const Ref<Node>& part :
         {tranEffect, tranEffectBomb, tranNotOwn, tranExp, btnExpUpgrade->node, tranEnemyDesc, tranBtnReward})
        part->SetActive(false);
    if (isEnemy)
        ShowAsEnemy();
    if (Global::IsMySoldiers(id))
        ShowAsOwnKind(isOwned);
    ChangeWarState(isOwned);
    // No effect on opening: the rows still hold the texts of the unit shown before, and the
    // difference would pass for a gain.
    ResetStatus(false);
    AnalyticsMgr::LogEvent("soliderinfo_view", "id", id);
}

void SoldiersInfoPage::ShowAsEnemy()
{
    // Adding the enemy also tells whether it was new, so the reward and the message belong to the
    // showing that adds it.
    const bool isNew = Game::user->AddEnemyToHandbook(id);
    tranBtnReward->SetActive(isNew);
    if (isNew)
        Game::msgCenter->PostMessage(MsgEventDefine::MsgRefreshNewEnemy, {id});
    tranEnemyDesc->SetActive(true);
    textEnemyDesc->SetText(Global::GetEnemyDesc(id));
}

void SoldiersInfoPage::ShowAsOwnKind(bool isOwned)
{
    tranNotOwn->SetActive(!isOwned);
    tranExp->SetActive(true);
    btnExpUpgrade->node->SetActive(isOwned);
    // Asked before the next line removes the tag; the other way round the reward would not be
    // offered.
    tranBtnReward->SetActive(Game::user->IsNewSoldiersOrHero(id));
    Game::user->RemoveNewSoldiersOrHeroTag(id);
    // Sent while this page opens, not when it closes. The camp page answers by hiding the new tag
    // on the cell it remembered.
    for (const PageType opener : {PageType::SoldiersCampPage, PageType::SoldiersUpdradePage})
        Game::uiMgr->PostNotification(opener, {UINotifyType::CloseSoldiersInfoPage});
}

// Heroes join the army by themselves, so the buttons that would send them in and out stay hidden.
void SoldiersInfoPage::ChangeWarState(bool isOwned)
{
    tranBtnUp->SetActive(false);
    tranBtnDown->SetActive(false);
    if (unitType != BattleUnitType::Hero || !isOwned)
        tranOnBattleFieldTag->SetActive(false);
}

void SoldiersInfoPage::ResetStatus(bool showEffect)
{
    // The row is looked up by item's id, not by the page's own, so after item has been upgraded
    // cfg moves on to the new level. The rest of the method and the helpers it calls read cfg,
    // hence the early return without a row.
    cfg = Global::GetSoldiersCfg(item->GetId());
    if (cfg == nullptr) {
        Log::Error("SoldiersInfoPage 士兵id 错误 pram.pram1 = " + ToText(id));
        return;
    }
    textName->SetText(Localization::Get(cfg->name));
    textLevel->SetText("Lv." + ToText(cfg->level));
    textMedal->SetText(Utils::FormatUnit(cfg->upgradeMedal));
    // The cast keeps the fraction: with a maximum of 60, level 15 would fill a quarter of the bar.
    imgExpBar->SetFillAmount(static_cast<float>(cfg->level) / Global::SoldiersMaxLevel);

    const bool canUpgrade = Global::IsCanUpgradeSoldiersOrHero(id);
    btnExpUpgrade->SetIsGray(!canUpgrade);
    Global::ChangeImagesMaterial(btnExpUpgrade->node, canUpgrade ? Material::Default : Game::gameMgr->uiGray);
    UpdateInfoValus(showEffect);
    SetSkillInfo();
}

void SoldiersInfoPage::UpdateInfoValus(bool showEffect)
{
    // The order must match both SoldiersInfoItem::Row and the children of tranInfo, because a
    // child's position picks its value, icon and title. A unit of level 0 is shown as level 1, an
    // attDistance of 1.5 as 15, and an interval of 10000 or more as a dash.
    const std::array<std::string, SoldiersInfoItem::RowCount> values{
        ToText(std::max(1, Global::GetSoldiersLevel(id))),
        KindText(),
        ToText(cfg->hp),
        ToText(cfg->def),
        ToText(cfg->att),
        ToText(cfg->attDistance * SoldiersInfoItem::kRangeScale),
        cfg->attInterval >= kNeverAttacks ? "-" : ToText(cfg->attInterval) + "/s",
        ToText(cfg->attBack) + "%",
    };
    for (int row = 0; row < tranInfo->ChildCount(); ++row)
        tranInfo->Child(row)->Get<SoldiersInfoItem>()->InitItem(id, row, values.at(row), showEffect);
}

// For a hero the row tells the revival time instead of a type, which goes with the icon and title
// that SoldiersInfoItem swaps in for heroes.
std::string SoldiersInfoPage::KindText() const
{
    if (unitType == BattleUnitType::Hero)
        return Utils::FormatTimeMinuteSecDesc(cfg->reviveTime);
    if (unitType == BattleUnitType::Boss)
        return Localization::Get("SoldiersType100");
    return Localization::Get("SoldiersType" + ToText(static_cast<int>(cfg->type)));
}

void SoldiersInfoPage::SetSkillInfo()
{
    // ShowTrait does not touch these three, so what an earlier skill left in them is cleared here.
    textSkillLevel->SetText("");
    textSkillType->SetText("");
    tranBtnSkillInfo->SetActive(false);
    // A skillId of 0 means no skill. An id without a row in the table ends up with the trait as
    // well.
    if (const SkillCfg* skill = cfg->skillId == 0 ? nullptr : SkillCfgMgr::Instance().GetDataByID(cfg->skillId))
        ShowSkill(*skill);
    else
        ShowTrait();
}

void SoldiersInfoPage::ShowSkill(const SkillCfg& skill)
{
    textSkillName->SetText(Localization::Get(skill.name));
    textSkillDesc->SetText(Localization::Get(skill.info));
    textSkillLevel->SetText(SkillUpgradeDescPage::LevelText(skill));
    const bool isFiredByHand = skill.triggerType == SkillTriggerType::HandOperation;
    textSkillType->SetText(Localization::Get(isFiredByHand ? "SoldiersInfoPage_1" : "SoldiersInfoPage_2"));
    // parm1 is tried as a unit id, and the info button appears only if that id belongs to a
    // summoned unit. OnClickSkillInfo later looks up the text by the stored id.
    skillSommonSoldiersId = static_cast<int>(skill.parm1);
    tranBtnSkillInfo->SetActive(BattleUnitTypeOf(skillSommonSoldiersId) == BattleUnitType::Summoned);
    imgSkillIcon->SetSprite(ResMgr::GetSkillIcon(skill.icon));
    imgSkillIcon->SetEnabled(true);
}

void SoldiersInfoPage::ShowTrait()
{
    const SoldiersInfoCfg* trait = Global::GetSoldiersInfoCfg(id);
    // Without an entry under the full id, the first part of the parsed id is tried. If that fails
    // too, the texts are emptied and the icon is switched off.
    if (trait == nullptr)
        trait = Global::GetSoldiersInfoCfg(Global::ParseSoldierId(id, 1).pram1);
    textSkillName->SetText(trait ? Localization::Get(trait->name) : "");
    textSkillDesc->SetText(trait ? Localization::Get(trait->info) : "");
    imgSkillIcon->SetEnabled(trait != nullptr);
    if (trait != nullptr)
        imgSkillIcon->SetSprite(ResMgr::GetSkillIcon(trait->icon));
}

// The user's data is raised first, then the units standing in the camp, then the card. ResetStatus
// comes after them so that it reads the new level, and since the rows still show the old figures
// it can float the gains.
void SoldiersInfoPage::OnClickUpgrade()
{
    // cfg is still the old level's row, so this is the price the page has been showing.
    // ResetStatus replaces cfg further down.
    const int price = cfg->upgradeMedal;
    Game::user->UpgradeSoldiersOrHero(id);
    UpgradeUnitsInCamp(id);
    Game::user->AddMedal(-price);
    item->Upgrade();
    item->SetIsGray(false);
    ResetStatus(true);
    Game::msgCenter->PostMessage(MsgEventDefine::MsgUpgradeSoldiersOrHero, {id});
    // True on reaching 10, 20, 30 and so on: the step from 19 to 20 plays the effect, the one from
    // 20 to 21 does not.
    if (item->GetLevel() % kLevelsPerTier == 0) {
        CheckShowUpgradeEffect();
        CheckShowSkillUpgradeDescPage();
    }
}

void SoldiersInfoPage::CheckShowUpgradeEffect()
{
    if (unitType != BattleUnitType::Soldiers)
        return;
    Game::audioMgr->PlaySound(SoundDefine::soundSoldiersLevelUp);
    // Switched off first, so that an effect still on from the last time starts over.
    tranEffect->SetActive(false);
    tranEffect->SetActive(true);
}

void SoldiersInfoPage::CheckShowSkillUpgradeDescPage()
{
    if (item->GetCfg()->skillId != 0)
        Game::uiMgr->ShowDialog(PageType::SkillUpgradeDescPage, {*item->GetCfg()});
}

void SoldiersInfoPage::OnClickReward()
{
    Game::user->AddDiamond(rewardDiamond);
    // Hidden as soon as it has paid, so a second tap cannot collect again.
    tranBtnReward->SetActive(false);
    const auto label =
        FlyEffectMgr::Instance()->ShowEffectLabel(PropType::Diamond, tranBtnReward->Position(), rewardDiamond);
    label->SetFrontSize(kRewardFontSize);
    label->SetIconSize(kRewardIconSize);
    AnalyticsMgr::LogEvent("gems_add", "from", id);
}

void SoldiersInfoPage::OnClickSkillInfo()
{
    const SoldiersInfoCfg* summon = Global::GetSoldiersInfoCfg(skillSommonSoldiersId);
    noteTips->ShowTips({summon ? Localization::Get(summon->info) : "数据不完整!"});
}

void SoldiersInfoPage::OnClickClose()
{
    Game::uiMgr->Popup();
    // Posted after Popup, so listeners run when this page has already been told to close.
    if (!strEnterEvent.empty())
        Game::msgCenter->PostMessage(strEnterEvent);
}
