#pragma once

#include "engine/core/Enum.h"

// The buildings of the home city. The farmer house is decoration: it has no level and no row.
NAMED_ENUM(BuildingType, None, WallTop, WallBottom, WallLeft, WallRight, MainBuilding, GoldStorage, WoodStorage, Bank,
           DefenceTower1, DefenceTower2, DefenceTower3, DefenceTower4, FarmerHouse = 100);

// The first rule that forbids an upgrade; None allows it.
NAMED_ENUM(BuildingUpgradeLimitType, None, BuildingMaxLevel, UpgradeBuildingLimitCount, BuildingUpgradeing, StageLimit,
           MainBuilding, GoldOrWood, FarmerHouse);
