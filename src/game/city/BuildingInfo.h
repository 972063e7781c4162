#pragma once

#include "engine/scene/Component.h"
#include "game/city/BuildingType.h"

// The panel below a tapped building.
// TODO(#9): everything.
class BuildingInfo : public Component {
public:
    BuildingType GetBuildingType() const { return buildingType; }

private:
    BuildingType buildingType = BuildingType::None;
};
