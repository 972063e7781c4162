/*
 * Checks how Tools::ParsePlatforms turns a stage group's map string into PlatformData. Semicolons
 * separate the items, and hyphens separate index, skin, stage, bridges and walls. The stage number
 * joins an item to its StageCfg row, and bridges saved by the user can replace those of the map.
 * Errors are counted too, so that a skipped item is also seen to be reported.
 */
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/PlatformData.h"
#include "game/rules/Tools.h"
#include "support/LogSpy.h"
#include "support/PlayerTest.h"

class MapStringTest : public PlayerTest {
protected:
    static std::vector<PlatformData> Parse(const std::string& text)
    {
        StageGroupCfg group;
        group.ID = 7;
        // The width turns an index into a place: index 7 becomes row 7 / 3 = 2 and column 7 % 3 =
        // 1.
        group.width = 3;
        group.res = text;
        return Tools::ParsePlatforms(group);
    }

    LogSpy errors{LogType::Error};
};

TEST_F(MapStringTest, JoinsEachItemWithItsStage)
{
    StageCfg& stage = StageCfgMgr::Instance().Dict().At(1202);
    stage.doorsHp = "1000-0-800.5-7";
    stage.unlockType = UnlockType::OccupyTwo;
    stage.type = StageType::PassStageGroup;

    // The fifth wall and the field after the walls are surplus and must be ignored without an
    // error. Stage 0 marks the player's island.
    const std::vector<PlatformData> islands = Parse("7-34-1202-0110-1|2|3|4|9-later;0-1-0-1111-0|0|0|0");
    ASSERT_EQ(islands.size(), 2u);
    const PlatformData& enemy = islands[0];
    EXPECT_EQ(std::tuple(enemy.row, enemy.col, enemy.skinId, enemy.bridges, enemy.isPlayer),
              std::tuple(2, 1, 34, "0110", false));
    EXPECT_EQ(std::tuple(enemy.topWallId, enemy.bottomWallId, enemy.leftWallId, enemy.rightWallId),
              std::tuple(1, 2, 3, 4));
    EXPECT_EQ(std::tuple(enemy.upDoorHp, enemy.downDoorHp, enemy.leftDoorHp, enemy.rightDoorHp),
              std::tuple(1000.0f, 0.0f, 800.5f, 7.0f));
    EXPECT_EQ(std::tuple(enemy.unlockType, enemy.stageType), std::tuple(stage.unlockType, stage.type));
    EXPECT_TRUE(islands[1].isPlayer);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(MapStringTest, ABadItemIsLoggedWithItsGroupAndSkipped)
{
    // In turn: empty, no walls, an index that is no number, three bridges, a bridge digit of 3,
    // three walls, and the index of the first item again.
    for (const std::string item : {"", "1-1-1201-1111", "x-1-1201-1111-0|0|0|0", "1-1-1201-111-0|0|0|0",
                                   "1-1-1201-1131-0|0|0|0", "1-1-1201-1111-0|0|0", "0-1-1201-1111-0|0|0|0"}) {
        SCOPED_TRACE(item);
        errors.messages.clear();
        const std::vector<PlatformData> islands = Parse("0-1-0-1111-0|0|0|0;" + item + ";2-1-1202-1111-0|0|0|0");
        ASSERT_EQ(islands.size(), 2u);
        EXPECT_EQ(islands[1].index, 2);
        EXPECT_EQ(errors.Count("stage group 7"), 1);
    }
}

TEST_F(MapStringTest, SavedBridgesReplaceTheMapsUnlessTheyAreBad)
{
    Game::user->AddStageBridgeInfo(1201, "1211");
    // Two digits instead of four, so the map's own bridges stand.
    Game::user->AddStageBridgeInfo(1202, "12");
    const std::vector<PlatformData> islands = Parse("0-1-1201-1111-0|0|0|0;1-1-1202-0011-0|0|0|0");
    EXPECT_EQ(islands.at(0).bridges, "1211");
    EXPECT_EQ(islands.at(1).bridges, "0011");
    EXPECT_EQ(errors.Count("stage 1202"), 1);
}
