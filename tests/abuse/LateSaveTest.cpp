/*
 * Starts the whole game on the late save and checks that it reaches the city, the last stage group
 * and the castle mode's levels.
 */
#include "abuse/Abuse.h"

#include "engine/core/Strings.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "support/WholeGameTest.h"

namespace {

using LateSaveTest = WholeGameTest;

// It must follow the tables as groups are added, and stay a save that the game plays.
TEST_F(LateSaveTest, PlaysTheLastGroupWithTheKeepAsHighAsItsGroupsAllow)
{
    Abuse::ApplyStage(Abuse::Stage::Late, folder.Path());
    Play("until visible MainCityPage");
    EXPECT_EQ(Game::user->StageGroup(), StageGroupCfgMgr::Instance().GetDataCount());
    BuildingUpgradeLimitType keepLimit = BuildingUpgradeLimitType::None;
    MainCityDataMgr::Instance().IsCanBuildingUpgrade(BuildingType::MainBuilding,
                                                     [&](BuildingUpgradeLimitType limit) { keepLimit = limit; });
    // KeepLevel stops for one of these two reasons only, so any other limit, or None, means that
    // it and the game's own rule disagree.
    EXPECT_TRUE(keepLimit == BuildingUpgradeLimitType::StageLimit ||
                keepLimit == BuildingUpgradeLimitType::BuildingMaxLevel)
        << ToText(keepLimit);
    // HighestLevel starts at 1, so a higher Bank shows that it climbed.
    EXPECT_GT(Game::user->GetBuildingData(BuildingType::Bank).level, 1);
    Play("tap MainCityPage/castle\n until visible LevelsPage");
}

} // namespace
