/*
 * Declares the city's controller, which is called from three sides: by its owner through the
 * public methods, by the scene's click handlers, and by the message centre. The handlers for walls
 * and towers only pass their building to SetSelectBuilding, and those for gold and wood only
 * refresh the tags, so their bodies stand here. Bind fills the building fields, and Init then
 * indexes them by type for everything that follows.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/city/BuildingType.h"
#include "game/city/MainCityUnit.h"

#include <map>

class Building;
class BuildingInfo;
class FarmerHouseInfo;
class MainCityShip;
struct MsgEvent;

// Runs the city: turns taps into a selected building, carries out the messages about upgrades, and keeps the ship, the
// countdowns and the strolling heroes going.
class MainCityPlatformHelper : public Component {
public:
    void Bind(Binder& bind) override;
    // Needs the fields that Bind fills, and has to run before Show and before an upgrade message
    // looks a building up.
    void Init();
    void Show();
    void Hide();
    void Tick(float dt);

private:
    void InitBuildings();
    void InitBuilding(BuildingType type);
    void RefreshBuildingUpgradeTag();
    void CheckOffLineBuidldingUpgradeFinished();
    void BuildingUpgradeFinishedByBuildingType(BuildingType type);
    void AddMainCityUnit(int id);
    void RemoveMainCityUnits();

    // Lets the building go when it is the selected one.
    void SetSelectBuilding(Ref<Building> building);
    // Opens the selected building's panel anew.
    void Reselect();
    // Closes the panel, with or without its animation, and clears the selection in either case.
    void HideBuildingInfo(bool isAnimated);

    void OnClickMainCity();
    void OnClickGoldStorage();
    void OnClickWoodStorage();
    void OnClickBank();
    void OnClickWallTop() { SetSelectBuilding(wallTop); }
    void OnClickWallBottom() { SetSelectBuilding(wallBottom); }
    void OnClickWallLeft() { SetSelectBuilding(wallLeft); }
    void OnClickWallRight() { SetSelectBuilding(wallRight); }
    void OnClickDefenceTower1() { SetSelectBuilding(defenceTower1); }
    void OnClickDefenceTower2() { SetSelectBuilding(defenceTower2); }
    void OnClickDefenceTower3() { SetSelectBuilding(defenceTower3); }
    void OnClickDefenceTower4() { SetSelectBuilding(defenceTower4); }
    void OnClickFarmerHouse();
    void ClickInvalidZone();

    void MsgBuildingUpgrade(const MsgEvent& event);
    void MsgBuildingUpgradeFinished(const MsgEvent& event);
    void MsgBuildingUpgradeCanceled(const MsgEvent& event);
    void MsgUnLockNewBuilding(const MsgEvent& event);
    // Leaves the levels, the panel and the selection alone.
    void MsgGoldChanged() { RefreshBuildingUpgradeTag(); }
    void MsgWoodChanged() { RefreshBuildingUpgradeTag(); }
    void MsgOnForeground();
    void MsgUnLockSoldiersOrHero(const MsgEvent& event);
    void MsgHeroRevive(const MsgEvent& event);

    Ref<BuildingInfo> buildingInfo;
    Ref<Building> mainBuilding;
    Ref<Building> goldStorage;
    Ref<Building> woodStorage;
    Ref<Building> bank;
    Ref<Building> wallTop;
    Ref<Building> wallBottom;
    Ref<Building> wallLeft;
    Ref<Building> wallRight;
    Ref<Building> defenceTower1;
    Ref<Building> defenceTower2;
    Ref<Building> defenceTower3;
    Ref<Building> defenceTower4;
    Ref<FarmerHouseInfo> farmerHouseInfo;
    Ref<Node> tranFarmerHouse;
    Ref<MainCityShip> ship;

    // Null when no building is selected, also while the panel shows the farmer house.
    Ref<Building> curSelectBuilding;
    // Holds the same buildings as the fields above. Only Init adds to it, so loops over it may
    // call methods that look buildings up.
    std::map<BuildingType, Ref<Building>> dictBuilding;
    // Owned here: filled by Show and the hero messages, emptied by Hide.
    std::vector<std::unique_ptr<MainCityUnit>> mainCityUnits;
};
