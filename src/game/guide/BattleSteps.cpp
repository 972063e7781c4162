#include "game/guide/BattleSteps.h"

#include "engine/scene/Binder.h"
#include "game/army/SkillBar.h"
#include "game/army/pages/BattleButtons.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/Door.h"
#include "game/frame/Game.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTools.h"
#include "game/guide/TapPrompt.h"
#include "game/map/IslandManager.h"
#include "game/rules/Global.h"

REGISTER_COMPONENT(WallDefense);
REGISTER_COMPONENT(BattleBuildSoldiers);
REGISTER_COMPONENT(BattleClickPlatform);
REGISTER_COMPONENT(BattleSkillButton);

using GuideTools::LookAt;
using GuideTools::SetFightHeld;

std::optional<Vec2> WallDefense::MarkedPoint() const
{
    return targetDoor ? std::optional(targetDoor->Position()) : std::nullopt;
}

bool WallDefense::IsStepCanEnd(const GuideStepData&)
{
    return isCanEnd && GuideTools::HasTouchBegun();
}

void WallDefense::OnStepWillStart(const GuideStepData&)
{
    isCanEnd = false;
    SetFightHeld(true);
}

void WallDefense::OnAfterStepShow(const GuideStepData&)
{
    targetDoor->ShowDenfenseBreath();
    isCanEnd = true;
    TapPrompt::Await();
}

void WallDefense::OnStepEnd(const GuideStepData&)
{
    TapPrompt::Withdraw();
    SetFightHeld(false);
    targetDoor->HideDenfseBreath();
}

void BattleBuildSoldiers::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_REQUIRED(item);
}

bool BattleBuildSoldiers::IsStepCanStart(const GuideStepData&)
{
    return item->TotalCount() > 0;
}

bool BattleBuildSoldiers::IsStepCanEnd(const GuideStepData&)
{
    return item->IsSelectState();
}

void BattleBuildSoldiers::OnBeforeStepShow(const GuideStepData&)
{
    constexpr Vec2 kFirstBridge{-3.5f, 0};
    SetFightHeld(true);
    LookAt(kFirstBridge);
}

bool BattleClickPlatform::IsStepCanEnd(const GuideStepData& step)
{
    return step.costomParam.z == 0 && Game::islandMgr->tranSummonFlag->IsActiveItself();
}

void BattleClickPlatform::OnBeforeStepShow(const GuideStepData& step)
{
    const auto& [x, y, mode] = step.costomParam;
    SetFightHeld(true);
    LookAt(Math::ToInt(mode) == 1 ? std::nullopt : std::optional(Vec2{x, y}));
}

void BattleClickPlatform::OnStepEnd(const GuideStepData&)
{
    SetFightHeld(false);
}

void BattleSkillButton::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_REQUIRED(item);
}

int BattleSkillButton::GetSubId()
{
    return item->SkillId();
}

// Under a dialog, and once the fight is decided, the button is out of reach.
bool BattleSkillButton::IsStepCanStart(const GuideStepData&)
{
    return item->IsCanRelease() && !item->IsDeath() && Global::GameStatus == GAMESTATUS::FIGHTING &&
           !Game::battleMgr->IsPaused();
}

void BattleSkillButton::OnStepWillStart(const GuideStepData&)
{
    GuideMgr::SetTouchBlockType(TouchBlockType::None);
}

void BattleSkillButton::OnBeforeStepShow(const GuideStepData&)
{
    SetFightHeld(true);
    LookAt(Game::battleMgr->GetGuideHeroSkillPos() - Vec2{1, 0});
}

void BattleSkillButton::OnStepEnd(const GuideStepData&)
{
    SetFightHeld(false);
}
