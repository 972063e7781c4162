#include "game/guide/ArmySteps.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/army/pages/SoldiersCampItems.h"
#include "game/army/pages/SoldiersUpdradeItem.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/guide/GuideStepData.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(BuildSoliderButton);
REGISTER_COMPONENT(SolidersSaveButton);
REGISTER_COMPONENT(UpgradeSoliderButton);

void BuildSoliderButton::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_REQUIRED(soldiersCampDownItem);
}

void BuildSoliderButton::OnCreate()
{
    scrollRect = node->GetInParents<ScrollRect>();
}

int BuildSoliderButton::GetSubId()
{
    return soldiersCampDownItem->SoldiersId();
}

bool BuildSoliderButton::IsStepCanEnd(const GuideStepData& step)
{
    const int kind = GetSubId();
    return Game::user->IsPopulationFull(false) || !Game::user->IsUnLockSoldiersOrHero(kind) ||
           !soldiersCampDownItem->IsResEnough(false) ||
           static_cast<float>(Game::user->GetBattleSoliderCount(kind)) >= step.costomParam.x;
}

// The info button lies within the hole, and would open a page over it.
void BuildSoliderButton::SetListFree(bool isFree)
{
    scrollRect->vertical = isFree;
    for (const auto& cell : scrollRect->node->GetAllInSubtree<SoldiersCampDownItem>())
        cell->btnInfo->Get<Image>()->touchTarget = isFree;
}

void SolidersSaveButton::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_REQUIRED(targetBtn);
}

bool SolidersSaveButton::IsStepCanEnd(const GuideStepData&)
{
    return targetBtn->IsGray();
}

void UpgradeSoliderButton::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_REQUIRED(soldiersUpdradeItem);
}

int UpgradeSoliderButton::GetSubId()
{
    return soldiersUpdradeItem->GetId();
}

void UpgradeSoliderButton::OnBeforeStepShow(const GuideStepData&)
{
    scrollRect = node->GetInParents<ScrollRect>();
    if (scrollRect)
        scrollRect->vertical = false;
}

void UpgradeSoliderButton::OnStepEnd(const GuideStepData&)
{
    if (scrollRect)
        scrollRect->vertical = true;
}
