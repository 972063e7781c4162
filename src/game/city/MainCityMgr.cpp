/*
 * Creates the home city from its template and passes show, hide and tick on to it. Upgrades are
 * completed in MainCityDataMgr first and announced by a banner afterwards. InitMainCity must come
 * before showing or hiding, while Tick may run earlier.
 */
#include "game/city/MainCityMgr.h"

#include "engine/scene/Binder.h"
#include "game/city/BuildingCompletedPrompt.h"
#include "game/city/MainCityDataMgr.h"
#include "game/city/MainCityPlatform.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"

REGISTER_COMPONENT(MainCityMgr);

void MainCityMgr::Bind(Binder& bind)
{
    BIND_REQUIRED(mainCityPlatformTemplate, tranMainCityPlatformRoot);
}

void MainCityMgr::InitMainCity()
{
    mainCityPlatform = mainCityPlatformTemplate.Make<MainCityPlatform>(tranMainCityPlatformRoot);
    mainCityPlatform->Init(Game::user->GetMainCityData());
}

void MainCityMgr::ShowMainCityPlatform()
{
    mainCityPlatform->Show();
}

void MainCityMgr::HideMainCityPlatform()
{
    mainCityPlatform->Hide();
}

void MainCityMgr::Tick(float dt)
{
    if (mainCityPlatform)
        mainCityPlatform->Tick(dt);
}

void MainCityMgr::BuildingUpgradeFinishPrompt(BuildingType buildingType, bool isImmediateFinish)
{
    // Done before the banner is shown, so the saved level is already the new one.
    MainCityDataMgr::Instance().BuildingUpgradeFinish(buildingType, isImmediateFinish);
    BuildingCompletedPrompt::queueBuildings.push_back(buildingType);
    // Built at the first completion and then reused; later buildings reach it through the queue.
    if (!completedPrompt)
        completedPrompt = ResMgr::GetOtherPrefab("buildingCompletedPrompt").Make<BuildingCompletedPrompt>();
    completedPrompt->Show();
}

void MainCityMgr::FinishUpgrade(BuildingType buildingType, bool isImmediateFinish)
{
    // BuildingUpgradeFinishPrompt would queue a banner even where nothing was left to finish.
    if (!MainCityDataMgr::Instance().HasUnfinishedUpgrade(buildingType))
        return;
    BuildingUpgradeFinishPrompt(buildingType, isImmediateFinish);
    Game::msgCenter->PostMessage(MsgEventDefine::MsgBuildingUpgradeFinished, {buildingType, isImmediateFinish});
}
