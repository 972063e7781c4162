/*
 * Sets up a new player's record and, after a load, fills a saved city up with the buildings it
 * lacks.
 */
#include "game/data/UserData.h"

MainCityData::MainCityData()
{
    using enum BuildingType;
    for (BuildingType type : {WallTop, WallBottom, WallLeft, WallRight, MainBuilding})
        buildingInfo.Add(type, {.level = 1});
    for (BuildingType type :
         {GoldStorage, WoodStorage, Bank, DefenceTower1, DefenceTower2, DefenceTower3, DefenceTower4})
        buildingInfo.Add(type, {.level = 0});
}

void MainCityData::OnAfterDeserialize()
{
    // A default city supplies the missing entries only: a Bank saved at level 3 stays at 3, an
    // absent one is added at 0.
    for (const auto& [type, building] : MainCityData().buildingInfo) {
        if (!buildingInfo.ContainsKey(type))
            buildingInfo.Add(type, building);
    }
}

UserData::UserData()
    : unitDatas{{10, {.id = 10, .isNew = false}}, {11, {.id = 11, .isNew = false}}},
      battleSoldierInfo{{10, 4}, {11, 5}}, enemyHandbookInfo{{101001, 1}, {102001, 1}}
{
}

UserData::UserData(UserData&&) noexcept = default;
UserData& UserData::operator=(UserData&&) noexcept = default;
UserData::~UserData() = default;
