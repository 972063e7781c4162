/*
 * Keeps a unit's card in step with the player's data. Setting an id looks up the unit's config
 * row, and ResetStatus then redraws the card from that row and from what the user object says
 * about ownership, novelty and battle. The narrower refresh methods redraw single marks, so that a
 * page can update many cards without rebuilding them. A tap is not handled here but posted as a
 * message that carries the card itself.
 */
#include "game/army/pages/SoldiersUpdradeItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersCardItem.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(SoldiersUpdradeItem);

void SoldiersUpdradeItem::Bind(Binder& bind)
{
    BIND_REQUIRED(cardItem, imgExpBar, tranOnBattleFieldTag, tranNewTag, textDesc, buttonExpand, tranLock, tranArrow,
                  redPoint);
    BIND_FIELDS(gray);
    BIND_HANDLERS(OnClickItem);
}

void SoldiersUpdradeItem::InitSoldiersUpdradeItem(int id)
{
    soldiersId = id;
    Upgrade();
}

void SoldiersUpdradeItem::Upgrade()
{
    // The config row belongs to one level, so it has to be fetched again after a level-up;
    // redrawing alone would show the old level.
    cfg = soldiersId == kEmpty ? nullptr : Global::GetSoldiersCfg(soldiersId);
    ResetStatus();
}

void SoldiersUpdradeItem::ResetStatus()
{
    if (cfg == nullptr)
        return;
    const bool isOwned = Game::user->IsUnLockSoldiersOrHero(soldiersId);
    // Must be read before RefreshUpgradeArrow, which uses it for the red point.
    isNew = Game::user->IsNewSoldiersOrHero(soldiersId);

    cardItem->InitCardItem(cfg);
    textDesc->SetText(isOwned ? "Lv:" + ToText(cfg->level) : "");
    imgExpBar->SetFillAmount(isOwned ? static_cast<float>(cfg->level) / Global::SoldiersMaxLevel : 0);
    SetIsGray(!isOwned);
    ShowLock(isOwned);
    buttonExpand->SetIsGray(!isOwned);
    buttonExpand->SetIsCanClick(true);
    SetNewTag(isNew);
    RefreshUpgradeArrow();
    SetFightStateTag();
}

void SoldiersUpdradeItem::ShowLock(bool isOwned)
{
    // Heroes that are not owned turn gray but get no lock and no unlock text.
    const bool isLocked = !isOwned && BattleUnitTypeOf(soldiersId) == BattleUnitType::Soldiers;
    tranLock->SetActive(isLocked);
    if (isLocked)
        tranLock->Child(0)->Get<Text>()->SetText(SoldiersDataMgr::Instance().GetLockDesc(soldiersId));
}

void SoldiersUpdradeItem::RefreshUpgradeArrow()
{
    const bool isOwned = Game::user->IsUnLockSoldiersOrHero(soldiersId);
    const bool canUpgrade = isOwned && Global::IsCanUpgradeSoldiersOrHero(soldiersId);
    imgExpBar->node->Parent()->SetActive(isOwned);
    tranArrow->SetActive(canUpgrade);
    // The red point has two causes, so a new unit keeps it even when it cannot be upgraded.
    ShowRedPoint(canUpgrade || isNew);
}

void SoldiersUpdradeItem::SetFightStateTag()
{
    tranOnBattleFieldTag->SetActive(BattleUnitTypeOf(soldiersId) == BattleUnitType::Hero &&
                                    Game::user->IsHeroFighting(soldiersId));
}

void SoldiersUpdradeItem::HideNewTag()
{
    isNew = false;
    SetNewTag(false);
    ShowRedPoint(false);
}

void SoldiersUpdradeItem::SetIsGray(bool isGray)
{
    Global::ChangeImagesMaterial(node, isGray ? gray : Material::Default);
}

int SoldiersUpdradeItem::GetLevel() const
{
    // Needs a unit whose config was found; an empty card has none.
    return cfg->level;
}

void SoldiersUpdradeItem::OnClickItem()
{
    Game::msgCenter->PostMessage(MsgEventDefine::MsgSoldiersUpdradePageClickItem, {Ref(this)});
}
