#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/city/BuildingType.h"

class BuildingCompletedPrompt;
class MainCityPlatform;

// Builds, shows and ticks the home city, and completes its upgrades.
class MainCityMgr : public Component {
public:
    void Bind(Binder& bind) override;

    void InitMainCity();
    void ShowMainCityPlatform();
    void HideMainCityPlatform();
    // What InitMainCity builds.
    const Prefab& CityTemplate() const { return mainCityPlatformTemplate; }
    // Every frame, whether the city is shown or not.
    void Tick(float dt);

    // Raises the saved level, and has the banner say so.
    void BuildingUpgradeFinishPrompt(BuildingType buildingType, bool isImmediateFinish);
    // The same, and then tells everyone. Does nothing to an upgrade that has ended.
    void FinishUpgrade(BuildingType buildingType, bool isImmediateFinish);

private:
    Prefab mainCityPlatformTemplate;
    Ref<Node> tranMainCityPlatformRoot;
    Ref<MainCityPlatform> mainCityPlatform;
    Ref<BuildingCompletedPrompt> completedPrompt;
};
