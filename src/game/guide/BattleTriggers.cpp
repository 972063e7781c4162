#include "game/guide/BattleTriggers.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Door.h"
#include "game/battle/skills/ReinforcementSkills.h"
#include "game/frame/Game.h"
#include "game/guide/BattleSteps.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTools.h"
#include "game/guide/WomenMsg.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"

#include <algorithm>

REGISTER_COMPONENT(WallDefenseTrigger);
REGISTER_COMPONENT(CallHelpTrigger);
REGISTER_COMPONENT(HeroSkillTrigger);

namespace {

constexpr int kFirstHero = 110;
// It lifts the island clear of the speaker's bubble.
constexpr Vec2 kBelowIsland{0, -1.2f};
// The fight begins after the triggers have been told of it.
constexpr float kPauseDelay = 0.02f;

bool CallsForHelp(const UnitPtr& building)
{
    return dynamic_cast<const SkillType101*>(building->Skill()) != nullptr;
}

} // namespace

void WallDefenseTrigger::OnStartBattle(Ref<Platform> player, Ref<Platform> target)
{
    const Ref<Door> door = target->GetDoor(target->GetPlatformDir(player));
    if (!Instance || !door || door->IsDoorBroken() || !Instance->CheckAndTrigger())
        return;
    WallDefense::targetDoor = door;
    GuideTools::LookAt(door->Position());
}

void CallHelpTrigger::OnStartBattle(Ref<Platform> /*player*/, Ref<Platform> target)
{
    if (!Instance || std::ranges::none_of(target->GetAllBuildingUnits(), CallsForHelp) || !Instance->CheckAndTrigger())
        return;
    GuideTools::LookAt(target->Position() + kBelowIsland);
    WomenMsg::Instance->node->SetActive(true);
    GuideTools::Delay(Instance, kPauseDelay, [] {
        Game::battleMgr->SetIsPaused(true);
        Log::Debug("Game.battleMgr.IsPaused==");
    });
}

// Only where the player fires the heroes' skills: on the ladder they fire by themselves, and a guide that waited for a
// tap on the hero would hold the fight for nothing.
bool HeroSkillTrigger::IsShowGuide()
{
    return Global::GameStatus == GAMESTATUS::FIGHTING && !Global::isMyHandSkillAutoRelease &&
           Game::battleMgr->GetHeroById(kFirstHero);
}

void HeroSkillTrigger::OnGuideStarted()
{
    GuideMgr::SetTouchBlockType(TouchBlockType::None);
}

// A fight may be over before the skill was fired. A guide left waiting would hold back all others, and keep the camera
// locked after the next cloud wipe.
void HeroSkillTrigger::AfterUpdate()
{
    if (Global::GameStatus != GAMESTATUS::FIGHTING && GuideMgr::IsOnGuide() && GuideMgr::GuideKey() == GetKey())
        GuideMgr::PostponeGuide();
}
