/*
 * Decides from the player's stage group, camp, army and buildings whether a guide of the home page
 * may start. The answers are given through IsShowGuide and worked out afresh from the game's data
 * at each call.
 */
#include "game/guide/HomeTriggers.h"

#include "engine/scene/Binder.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/city/MainCityDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/guide/WomenMsg.h"
#include "game/rules/GlobalArmy.h"

REGISTER_COMPONENT(NewUserTrigger);
REGISTER_COMPONENT(LoadSoldierTrigger);
REGISTER_COMPONENT(BuildSolidersTrigger);
REGISTER_COMPONENT(UpgradeMainTrigger);
REGISTER_COMPONENT(UpgradeSoldierTrigger);
REGISTER_COMPONENT(HeroReviveTrigger);

namespace {

constexpr int kFirstSoldier = 10;

bool HasNoCamp()
{
    return Game::user->IndexPos() == UserData::kNoCamp;
}

} // namespace

bool NewUserTrigger::IsShowGuide()
{
    // Asking also switches the speaker: on for a new player, off for others.
    const bool isNew = Game::user->StageGroup() == 1 && HasNoCamp();
    // The makers' scenes have no speaker.
    if (WomenMsg::Instance)
        WomenMsg::Instance->node->SetActive(isNew);
    return isNew;
}

bool LoadSoldierTrigger::IsShowGuide()
{
    return !Game::user->IsPopulationFull(false) && Game::user->LastSaveBattleSoldierInfo().Count() > 0;
}

void BuildSolidersTrigger::Bind(Binder& bind)
{
    TriggerBase::Bind(bind);
    BIND_FIELDS(stage, population);
}

bool BuildSolidersTrigger::IsShowGuide()
{
    return Game::user->StageGroup() == stage && Global::GetPopulationLimit() >= population;
}

void UpgradeMainTrigger::Bind(Binder& bind)
{
    TriggerBase::Bind(bind);
    BIND_FIELDS(stageMin, stageMax);
}

bool UpgradeMainTrigger::IsShowGuide()
{
    const int group = Game::user->StageGroup();
    // The upper bound is left out: with 3 and 6, groups 3, 4 and 5 pass and 6 does not.
    return group >= stageMin && group < stageMax && HasNoCamp() &&
           MainCityDataMgr::Instance().IsCanBuildingUpgrade(BuildingType::MainBuilding);
}

std::string UpgradeMainTrigger::GetKey() const
{
    // The group makes the key differ from stage to stage: in group 4 it ends in "_4", so the key
    // used in group 3 does not match it.
    return TriggerBase::GetKey() + "_" + ToText(Game::user->StageGroup());
}

void UpgradeSoldierTrigger::OnShowUpgradeButton()
{
    // Does nothing while no such trigger has been created.
    if (Instance)
        Instance->CheckAndTrigger();
}

bool UpgradeSoldierTrigger::IsShowGuide()
{
    return Global::IsCanUpgradeSoldiersOrHero(kFirstSoldier);
}

bool HeroReviveTrigger::IsShowGuide()
{
    return SoldiersDataMgr::Instance().GetHeroDieCount() > 0;
}
