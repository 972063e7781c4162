#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/rules/Dir.h"

#include <memory>

// What a step of the tutorial can point at.
NAMED_ENUM(GuideType, None, MoveMap, ClickPlatform, HomeBattleButton, HomeSoldiersButton, SoldiersPageClose = 7,
           BattleBuildSoldiers, BattleClickPlatform, SoldiersPopulationTip, HomeHeroButton, HomeUpgradeButton = 13,
           UpgradeSoliderTabButton, UpgradeUpgradeButton = 16, HomeMainCityButton, MainBuildingClick,
           BuildingUpgradeButton, BuildingSpeedUpButton, BuildingPageUpgrade, MainCityGoFightButton, WallDefense = 100,
           SolidersSave = 200, SolidersLoad, UpgradeSoliderButton = 1000, BuildSoliderButton, HeroReviveButton,
           BattleSkillButton, WomenMsg = 10000);

// The shape of the hole in the dimming.
NAMED_ENUM(MaskType, Circle, Rect = 2, None);
// Which touches the overlay swallows: those outside the hole, all, or none.
NAMED_ENUM(TouchBlockType, OutMask, All, None);
NAMED_ENUM(HandType, Clicked, None, Move);

// One step of a guide.
struct GuideStepData {
    // For the target's custom step to read; x and y are also where a moving hand ends.
    struct Parameters {
        float x = 0;
        float y = 0;
        float z = 0;

        FIELDS(x, y, z)
    };

    std::string id;
    GuideType type = GuideType::None;
    // Which of several targets of the type; 0 for its only one.
    int subTypeId = 0;
    MaskType maskType = MaskType::Circle;
    TouchBlockType touchBlockType = TouchBlockType::OutMask;
    // Empty for no bubble.
    std::string msgKey;
    Dir msgArrowDir = Dir::Down;
    Vec2 msgPos;
    Parameters costomParam;

    FIELDS(id, type, subTypeId, maskType, touchBlockType, msgKey, msgArrowDir, msgPos, costomParam)
};

// The script of one guide, an asset under "Guides/". Its name is the key of the guide's done flag.
struct GuideStepsCfg {
    void OnLoaded(std::string assetName) { name = std::move(assetName); }

    std::string name;
    std::vector<GuideStepData> steps;

    FIELDS(steps)
};

using GuideScript = std::shared_ptr<const GuideStepsCfg>;
