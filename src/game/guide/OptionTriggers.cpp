/*
 * Drives two optional hints from AfterUpdate, each once a static flag has asked for it. The
 * recruit trigger can first run a one-step guide about population; when no guide is running any
 * more, it either switches on the per-frame search for a unit to advise or points at loading the
 * last saved soldiers. The revive trigger points at the first revive button while some hero is
 * dead. Both leave the display to OptionGuideMgr and hide the hint when they are disabled.
 */
#include "game/guide/OptionTriggers.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/army/pages/SoldiersCampPage.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/OptionGuideMgr.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(BuildSoldiersOptionTrigger);
REGISTER_COMPONENT(HeroReviveOptionTrigger);

const StaticReset BuildSoldiersOptionTrigger::reset(Lifetime::Scene, isShowGuide, isShowFirstGuide);
const StaticReset HeroReviveOptionTrigger::reset(Lifetime::Scene, isShowGuide);

namespace {

constexpr const char* kPopulationGuide = "guide_population_tip";
constexpr int kFirstAdvisedLevel = 2;
constexpr int kLevelWithFormations = 3;
// A list that has moved less than this is at its top.
constexpr float kScrolledFrom = 10;
constexpr int kFirstReviveButton = 1;

int MainBuildingLevel()
{
    return Game::user->GetBuildingData(BuildingType::MainBuilding).level;
}

bool MayShowHint()
{
    return !OptionGuideMgr::IsShowGuide() && Input::Touches().empty();
}

} // namespace

void BuildSoldiersOptionTrigger::Bind(Binder& bind)
{
    BIND_REQUIRED(content, cfgs);
}

void BuildSoldiersOptionTrigger::CheckAndShowOptionGuideFirstTime()
{
    const GuideStepData tip{.id = kPopulationGuide,
                            .type = GuideType::SoldiersPopulationTip,
                            .msgKey = "SoldiersCampPageDesc",
                            .msgArrowDir = Dir::Up,
                            .msgPos = {-317, 74}};
    GuideMgr::StartGuide(kPopulationGuide, std::make_shared<GuideStepsCfg>(GuideStepsCfg{kPopulationGuide, {tip}}));
    isShowFirstGuide = true;
}

// Must be called after the trigger is enabled, because OnEnabled clears isShowGuide and would drop
// the request. Below level 3 AfterUpdate keeps looking for advice; from level 3 on this shows a
// single hint, and none if the last save holds no soldiers.
void BuildSoldiersOptionTrigger::CheckAndShowOptionGuide()
{
    if (MainBuildingLevel() < kLevelWithFormations)
        isShowGuide = true;
    else if (Game::user->LastSaveBattleSoldierInfo().Count() > 0)
        OptionGuideMgr::ShowGuideType(GuideType::SolidersLoad, 0, false);
}

void BuildSoldiersOptionTrigger::OnDisabled()
{
    OptionGuideMgr::Hide();
}

void BuildSoldiersOptionTrigger::AfterUpdate()
{
    if (isShowFirstGuide && !GuideMgr::IsOnGuide()) {
        isShowFirstGuide = false;
        CheckAndShowOptionGuide();
    }
    if (!isShowGuide)
        return;

    const bool isOnTop = Game::uiMgr->IsTopPage<SoldiersCampPage>();
    const float scrolled = content->AnchoredPosition().y;
    if (isOnTop && scrolled < kScrolledFrom && MayShowHint()) {
        if (const GuideStepData* step = FindStep())
            OptionGuideMgr::ShowStep(*step);
    }
    // A list scrolled by exactly 10 neither brings up a hint nor hides one. Once hidden, a hint
    // can return when the list is back at its top and no finger is down.
    if (OptionGuideMgr::IsShowGuide() && (scrolled > kScrolledFrom || !isOnTop || Game::user->IsPopulationFull(false)))
        OptionGuideMgr::Hide();
}

const GuideStepData* BuildSoldiersOptionTrigger::FindStep() const
{
    // Level 2 gives script 0 and level 3 gives script 1; level 1 gives -1 and is turned away
    // below, before it can index cfgs.
    const int script = MainBuildingLevel() - kFirstAdvisedLevel;
    if (script < 0 || script >= std::ssize(cfgs) || Game::user->IsPopulationFull(false))
        return nullptr;
    const std::vector<GuideStepData>& steps = cfgs[script]->steps;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].type == GuideType::BuildSoliderButton && OptionGuideMgr::IsStepCanShow(steps[i]))
            return &steps[i];
    }
    return nullptr;
}

void HeroReviveOptionTrigger::OnDisabled()
{
    OptionGuideMgr::Hide();
    isShowGuide = false;
}

void HeroReviveOptionTrigger::AfterUpdate()
{
    if (isShowGuide && MayShowHint() && !Game::user->GetDeathHeroIds().empty())
        OptionGuideMgr::ShowGuideType(GuideType::HeroReviveButton, kFirstReviveButton, false);
}
