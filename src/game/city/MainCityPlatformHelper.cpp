/*
 * Taps, messages and the frame tick meet here and act on one map from building type to building.
 * Init fills that map and must come before Show, which subscribes to the messages, sets the
 * buildings to the user's levels and sends the heroes out. Hide takes back the subscriptions, the
 * selection and the heroes. At most one building is selected, and the info panel goes with it,
 * except for the farmer house, which opens the panel with nothing selected. A started, finished or
 * cancelled upgrade changes its building first, and then the tags and the selected building's
 * panel are brought up to date.
 */
#include "game/city/MainCityPlatformHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "game/city/BuildingInfo.h"
#include "game/city/Farm.h"
#include "game/city/MainCityDataMgr.h"
#include "game/city/MainCityMgr.h"
#include "game/city/MainCityShip.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/map/PlatformRaycast.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"

REGISTER_COMPONENT(MainCityPlatformHelper);

namespace {

// Heard only while the city is shown.
const char* const kMessages[] = {
    MsgEventDefine::MsgBuildingUpgrade,
    MsgEventDefine::MsgBuildingUpgradeFinished,
    MsgEventDefine::MsgBuildingUpgradeCanceled,
    MsgEventDefine::MsgUnLockNewBuilding,
    MsgEventDefine::MsgGoldChanged,
    MsgEventDefine::MsgWoodChanged,
    MsgEventDefine::MsgOnForeground,
    MsgEventDefine::MsgUnLockSoldiersOrHero,
    MsgEventDefine::MsgHeroRevive,
};

} // namespace

void MainCityPlatformHelper::Bind(Binder& bind)
{
    BIND_REQUIRED(buildingInfo, farmerHouseInfo, tranFarmerHouse, ship, mainBuilding, goldStorage, woodStorage, bank);
    BIND_REQUIRED(wallTop, wallBottom, wallLeft, wallRight, defenceTower1, defenceTower2, defenceTower3, defenceTower4);
    BIND_HANDLERS(OnClickMainCity, OnClickGoldStorage, OnClickWoodStorage, OnClickBank, OnClickFarmerHouse);
    BIND_HANDLERS(OnClickWallTop, OnClickWallBottom, OnClickWallLeft, OnClickWallRight);
    BIND_HANDLERS(OnClickDefenceTower1, OnClickDefenceTower2, OnClickDefenceTower3, OnClickDefenceTower4);
    BIND_HANDLERS(MsgBuildingUpgrade, MsgBuildingUpgradeFinished, MsgBuildingUpgradeCanceled, MsgUnLockNewBuilding,
                  MsgGoldChanged, MsgWoodChanged, MsgOnForeground, MsgUnLockSoldiersOrHero, MsgHeroRevive);
}

void MainCityPlatformHelper::Init()
{
    buildingInfo->Hide();
    ship->Init();
    PlatformRaycast::OnClickEmpty.Add(this, [this](Vec2) { ClickInvalidZone(); });
    // The building's own type is the key. Two buildings of one type would leave only the later one
    // in the map, and the other would get neither Init nor Tick from here.
    for (const Ref<Building>& building :
         {wallTop, wallBottom, wallLeft, wallRight, mainBuilding, goldStorage, woodStorage, bank, defenceTower1,
          defenceTower2, defenceTower3, defenceTower4})
        dictBuilding[building->GetBuildingType()] = building;
    // Has to follow the loop, as it walks the map just filled.
    InitBuildings();
}

void MainCityPlatformHelper::InitBuildings()
{
    for (const auto& [type, building] : dictBuilding)
        InitBuilding(type);
    // Only this full pass asks for the limits; InitBuilding alone, after a cancel or an unlock,
    // does not.
    MainCityDataMgr::Instance().UpdateMaxGoldWoodCount();
}

void MainCityPlatformHelper::InitBuilding(BuildingType type)
{
    // The level comes from the user's data, so a repeated call puts the building back to its
    // stored state. A type outside the map makes at() throw.
    dictBuilding.at(type)->Init(Game::user->GetBuildingData(type).level);
}

// Show and Hide must take turns: a second Show in a row would put a second figure of each hero
// into the city.
void MainCityPlatformHelper::Show()
{
    for (const char* message : kMessages)
        Game::msgCenter->AddMessage(this, message);
    InitBuildings();
    for (const int id : Game::user->GetBattleHeroIds())
        AddMainCityUnit(id);
    // Comes after InitBuildings, which would otherwise run Init again over the buildings that are
    // finished here.
    CheckOffLineBuidldingUpgradeFinished();
    // The check above refreshes the tags only when it finishes something, so they need a call of
    // their own.
    RefreshBuildingUpgradeTag();
    farmerHouseInfo->Hide();
}

void MainCityPlatformHelper::Hide()
{
    for (const char* message : kMessages)
        Game::msgCenter->RemoveMessage(this, message);
    HideBuildingInfo(false);
    RemoveMainCityUnits();
}

void MainCityPlatformHelper::Tick(float dt)
{
    ship->Tick(dt);
    for (const auto& [type, building] : dictBuilding)
        building->Tick(dt);
    // By now the ship and the buildings have had their tick, so an inactive node stops nothing but
    // the heroes.
    if (!node->IsActiveItself())
        return;
    for (const auto& hero : mainCityUnits)
        hero->Tick(dt);
}

void MainCityPlatformHelper::RefreshBuildingUpgradeTag()
{
    for (const auto& [type, building] : dictBuilding) {
        if (building->IsBuilt())
            building->RefreshUpgradeTag();
    }
}

// What ran out while the game was away is finished before the player sees it.
void MainCityPlatformHelper::CheckOffLineBuidldingUpgradeFinished()
{
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    for (const auto& [type, building] : dictBuilding) {
        // The unfinished flag is asked first, so a building with no upgrade under way is not
        // finished by a countdown that reads 0.
        if (city.HasUnfinishedUpgrade(type) && city.GetBuildingUpgradeCountDown(type) <= 0) {
            Game::mainCityMgr->BuildingUpgradeFinishPrompt(type, false);
            BuildingUpgradeFinishedByBuildingType(type);
        }
    }
}

void MainCityPlatformHelper::BuildingUpgradeFinishedByBuildingType(BuildingType type)
{
    const Ref<Building> building = dictBuilding.at(type);
    building->UpgradeFinished();
    // The selected building gets its panel opened again with its new state; another one only has
    // its own info closed, and the panel stays with the selection.
    if (building == curSelectBuilding)
        Reselect();
    else
        building->HideInfo();
    RefreshBuildingUpgradeTag();
}

// Does not look for a figure with the same id: each call adds one more.
void MainCityPlatformHelper::AddMainCityUnit(int id)
{
    MainCityUnit& hero = *mainCityUnits.emplace_back(MainCityUnit::Create(id, MainCityUnitView::Create()));
    hero.RandomInitPos();
    hero.GoPatrol(node);
}

void MainCityPlatformHelper::RemoveMainCityUnits()
{
    // The list is empty before the first hero is removed. The loop's temporary keeps the heroes
    // alive until it ends, and then destroys them.
    for (const auto& hero : std::exchange(mainCityUnits, {}))
        hero->Remove();
}

// Works as a switch. A tap on the bank opens its panel, a tap on the gold storage then moves the
// panel there, and a second tap on the gold storage closes it.
void MainCityPlatformHelper::SetSelectBuilding(Ref<Building> building)
{
    farmerHouseInfo->HideAction();
    if (building == curSelectBuilding)
        return HideBuildingInfo(true);

    // Must run before the new building is stored, because it clears curSelectBuilding and hides
    // the info of the building held there.
    HideBuildingInfo(false);
    buildingInfo->Show(building->GetBuildingType(), building->node->Position(), building->GetCountDown());
    curSelectBuilding = building;
    building->ShowInfo();
}

void MainCityPlatformHelper::Reselect()
{
    // The selection is cleared first, since SetSelectBuilding would otherwise meet the same
    // building and close the panel. With nothing selected, nothing happens.
    if (const Ref<Building> building = std::exchange(curSelectBuilding, nullptr))
        SetSelectBuilding(building);
}

void MainCityPlatformHelper::HideBuildingInfo(bool isAnimated)
{
    isAnimated ? buildingInfo->HideAction() : buildingInfo->Hide();
    // Nothing is selected while the farmer house has the panel; then only the panel closes.
    if (const Ref<Building> building = std::exchange(curSelectBuilding, nullptr))
        building->HideInfo();
}

void MainCityPlatformHelper::OnClickMainCity()
{
    Log::Debug("OnClickMainCity");
    SetSelectBuilding(mainBuilding);
}

void MainCityPlatformHelper::OnClickGoldStorage()
{
    Log::Debug("OnClickGoldStorage");
    SetSelectBuilding(goldStorage);
}

void MainCityPlatformHelper::OnClickWoodStorage()
{
    Log::Debug("OnClickWoodStorage");
    SetSelectBuilding(woodStorage);
}

void MainCityPlatformHelper::OnClickBank()
{
    Log::Debug("OnClickBank");
    SetSelectBuilding(bank);
}

void MainCityPlatformHelper::OnClickFarmerHouse()
{
    constexpr Vec2 kBelowTheDoor{0, -0.3f};
    Log::Debug("OnClickFarmerHouse SSSS");
    HideBuildingInfo(false);
    // The farmer house is not in dictBuilding and does not become the selection, so a second tap
    // shows the panel again instead of closing it. It has no countdown to pass on.
    buildingInfo->Show(BuildingType::FarmerHouse, tranFarmerHouse->Position() + kBelowTheDoor, nullptr);
}

void MainCityPlatformHelper::ClickInvalidZone()
{
    farmerHouseInfo->HideAction();
    HideBuildingInfo(true);
}

void MainCityPlatformHelper::MsgBuildingUpgrade(const MsgEvent& event)
{
    const auto type = event.datas.Get<BuildingType>(0);
    MainCityDataMgr::Instance().BuildingUpgrade(type);
    dictBuilding.at(type)->Upgrade();
    RefreshBuildingUpgradeTag();
    // Comes after Upgrade, so that the panel is opened with the countdown the building has now.
    Reselect();
    Log::Debug("MsgBuildingUpgrade buildingType = " + ToText(type));
}

void MainCityPlatformHelper::MsgBuildingUpgradeFinished(const MsgEvent& event)
{
    // The tutorial goes on from here, and needs the panel out of its way.
    constexpr int kLevelThatClosesThePanel = 2;
    const auto type = event.datas.Get<BuildingType>(0);
    BuildingUpgradeFinishedByBuildingType(type);
    // Passing the selected building back in closes its panel. Without the test for a selection,
    // null would equal null in SetSelectBuilding, and the farmer house's panel would be closed
    // too.
    if (type == BuildingType::MainBuilding && Game::user->GetBuildingData(type).level == kLevelThatClosesThePanel &&
        curSelectBuilding)
        SetSelectBuilding(curSelectBuilding);
}

void MainCityPlatformHelper::MsgBuildingUpgradeCanceled(const MsgEvent& event)
{
    const auto type = event.datas.Get<BuildingType>(0);
    MainCityDataMgr::Instance().BuildingUpgradeCancel(type);
    // The user's level puts the building back to how it stood, and Reselect then shows that in the
    // panel.
    InitBuilding(type);
    Reselect();
    RefreshBuildingUpgradeTag();
}

void MainCityPlatformHelper::MsgUnLockNewBuilding(const MsgEvent& event)
{
    // One message may carry several types; with none, the loop does nothing.
    for (int i = 0; i < event.datas.Count(); ++i)
        InitBuilding(event.datas.Get<BuildingType>(i));
}

void MainCityPlatformHelper::MsgOnForeground()
{
    for (const auto& [type, building] : dictBuilding)
        building->ResetUpdateTime();
    // The panel has a clock of its own, which is reset only while a building is selected.
    if (curSelectBuilding)
        buildingInfo->ResetUpdateTime();
    CheckOffLineBuidldingUpgradeFinished();
}

void MainCityPlatformHelper::MsgUnLockSoldiersOrHero(const MsgEvent& event)
{
    // The message also announces soldiers, and only heroes walk about the city.
    if (const int id = event.datas.Get<int>(0); Global::GetBattleUnitTypeById(id) == BattleUnitType::Hero)
        AddMainCityUnit(id);
}

void MainCityPlatformHelper::MsgHeroRevive(const MsgEvent& event)
{
    AddMainCityUnit(event.datas.Get<int>(0));
}
