/*
 * Tests the makers' tools through their own screens: the map editor, the battle simulator, the
 * debug page and the cloud test. Values are typed into fields as a user would, then compared with
 * the live config rows, the exported text or the state of the game. The editor writes straight
 * into the loaded tables, so EditedRow shows a change without an export.
 */
#include "device/Services.h"
#include "device/TextClipboard.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "game/battle/BattleMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/PlatformRaycast.h"
#include "game/rules/Tools.h"
#include "game/tools/editor/MapEditor.h"
#include "game/tools/editor/PlatformEdtorInfo.h"
#include "game/ui/UIManager.h"
#include "play/Sight.h"
#include "support/LogSpy.h"
#include "support/LoopbackServer.h"
#include "support/WholeGameTest.h"

namespace {

class MakersTools : public WholeGameTest {
protected:
    void Type(const std::string& field, const std::string& text)
    {
        // An empty text has no characters to type, so Backspace stands in for it; Enter then
        // commits the field.
        Play("tap " + field + "\n" + (text.empty() ? "key Backspace" : "type " + text) + "\nkey Enter");
    }

    // The map is first dragged 480 to the left, to bring the island within reach of the tap. Its
    // row is the one that EditedRow returns.
    void EditFirstEnemyIsland() { Play("scene mapEditor\n drag 900,40 420,40 in 2\n wait 1\n tap 0_1/editZone"); }

    // The export goes through the clipboard: the map string is the first line, the rows of the
    // islands follow.
    std::vector<std::string> Export()
    {
        Play("tap export");
        return Split(Services::Clipboard().Text(), '\n');
    }

    void OpenDebugPage()
    {
        Play("until visible HomePage");
        Game::uiMgr->ShowDialog(PageType::GMPage);
    }

    static const StageCfg& EditedRow() { return *StageCfgMgr::Instance().GetDataByID(1101); }
};

TEST_F(MakersTools, AnUntouchedMapExportsAsItsTablesHaveIt)
{
    Play("scene mapEditor\n until visible export");
    for (const int id : StageGroupCfgMgr::Instance().Dict().Keys()) {
        Type("group", ToText(id));
        const std::vector<std::string> lines = Export();
        EXPECT_EQ(lines.front(), StageGroupCfgMgr::Instance().GetDataByID(id)->res);
        // The map string takes the place of the home island, which has no row.
        EXPECT_EQ(std::ssize(lines), Game::islandMgr->platforms.Count());
    }
}

TEST_F(MakersTools, ABridgeIsSwitchedAtBothEndsAndClearedWallsReadBack)
{
    EditFirstEnemyIsland();
    Play("tap IslandPage/walls\n tap DropdownList/text=3\n tap 0_1/upSide\n tap IslandPage/close\n tap 0_1/leftSide");
    // Walls of level 3 fill the last field. The four digits before it are the bridges: a tap on
    // the left side switches the island's third digit and the home island's fourth together, from
    // 0 and 0 here to 1 and 1 below.
    EXPECT_TRUE(Export().front().starts_with("0-1-0-0000-0|0|0|0;1-1-1101-1001-3|3|3|3;"));

    Play("tap 0_1/leftSide\n tap 0_1/editZone\n tap clearWalls");
    EXPECT_TRUE(Export().front().starts_with("0-1-0-0001-0|0|0|0;1-1-1101-1011-0|0|0|0;"));
}

TEST_F(MakersTools, OnlyWhatTheGameCanReadReachesTheRow)
{
    EditFirstEnemyIsland();
    // Only 500 is taken; the three unusable texts after it leave the row as it was.
    for (const char* typed : {"500", "", "-3", "x"}) {
        Type("gate2", typed);
        EXPECT_EQ(EditedRow().doorsHp, "0-0-500-0") << typed;
    }

    const LogSpy errors(LogType::Error);
    // A count without a valid id is not written, so the row keeps its one unit while the five bad
    // ids are tried, and each of them logs an error.
    Type("unit1/count", "3");
    for (const char* typed : {"999", "-5", "crab", "101099", "999999999"}) {
        Type("unit1/id", typed);
        EXPECT_EQ(EditedRow().soldiers, "101001-4") << typed;
    }
    EXPECT_EQ(errors.Count("士兵id错误"), 5);
    // Remembered to show that the valid edits below log nothing more.
    const int errorsSoFar = errors.Count();

    Type("unit1/id", "102001");
    Type("unit0/count", "0");
    // A count of 0 empties the first slot but keeps its place, hence the leading semicolon. The
    // game's parser must skip the empty piece and find the three units of 102001.
    EXPECT_EQ(EditedRow().soldiers, ";102001-3");
    EXPECT_EQ(Tools::ParseBattleUnitIds(EditedRow().soldiers).size(), 3u);
    EXPECT_EQ(errors.Count(), errorsSoFar);

    Type("wood/amount", "many");
    Type("gold/amount", "7");
    Type("medal/amount", "9");
    // The gold takes its 7, while the wood ignores a text that is no number and the medal stays 0
    // in spite of the 9.
    EXPECT_EQ(std::tuple(EditedRow().gold, EditedRow().wood, EditedRow().medal), std::tuple(7, 100, 0));
}

TEST_F(MakersTools, ASlotTakesOnlyWhatBelongsInItsList)
{
    EditFirstEnemyIsland();
    Play("tap toggleBuildings");
    const struct {
        std::string slot, id, count;
        std::string StageCfg::*list;
        std::string written;
    } cases[] = {
        {"unit0", "101001", "10000", &StageCfg::soldiers, "101001-10000"},
        {"unit0", "101001", "10001", &StageCfg::soldiers, ""},
        {"unit0", "10", "3", &StageCfg::soldiers, ""},
        {"building0", "601001", "0", &StageCfg::buidings, "601001-0"},
        {"building0", "601001", "163", &StageCfg::buidings, ""},
        {"building0", "101001", "5", &StageCfg::buidings, ""},
        {"chips", "10", "2", &StageCfg::chips, "10-2"},
        {"chips", "101001", "2", &StageCfg::chips, ""},
    };
    // The member pointer picks the row's list that the slot writes to. A refused pair leaves that
    // list empty instead of keeping the last good value: 10001 right after 10000 gives an empty
    // text.
    for (const auto& [slot, id, count, list, written] : cases) {
        Type(slot + "/id", id);
        Type(slot + "/count", count);
        EXPECT_EQ(EditedRow().*list, written) << slot << " " << id << " " << count;
    }
}

TEST_F(MakersTools, OpeningAnIslandsPageLeavesItsRowAsItWas)
{
    Play("scene mapEditor\n until visible export");
    for (const int group : StageGroupCfgMgr::Instance().Dict().Keys()) {
        Type("group", ToText(group));
        for (const auto& [key, island] : Game::islandMgr->platforms) {
            const StageCfg* row = StageCfgMgr::Instance().GetDataByID(island->StageId());
            if (row == nullptr)
                continue;
            // A copy, because opening the page may write to the row itself. Missing gate values
            // may become four zeros, which is the one difference allowed.
            StageCfg before = *row;
            if (before.doorsHp.empty())
                before.doorsHp = "0-0-0-0";
            island->node->GetInSubtree<PlatformEdtorInfo>()->tranClickFlagCheck->OnClicked(Vec2{});
            EXPECT_EQ(MapEditor::GetStageCfgStr(*row), MapEditor::GetStageCfgStr(before));
        }
    }
}

TEST_F(MakersTools, AnotherGroupClosesThePageOfTheOldIsland)
{
    EditFirstEnemyIsland();
    Type("group", "2");
    Play("expect hidden IslandPage");
}

TEST_F(MakersTools, ASeriesMarksEachFightAndCountsTheWins)
{
    Play("scene simulator\n tap edit");
    Type("theirs0/count", "1");
    // The unusable id and count typed here must not stop the series. The wait after the tenth win
    // shows that no eleventh fight follows.
    Type("theirs1/id", "-7");
    Type("mine0/count", "lots");
    Play("tap edit\n tap series\n until text wins == 10 within 300\n wait 20\n expect text wins == 10\n"
         "expect text record contains \"+ + + + + + + + + +\"\n expect hidden BattlePage");
}

TEST_F(MakersTools, TheSimulatorsGateIsTheOneThatIsAttacked)
{
    Play("scene bullet\n until visible fire");
    Prefab::Parse(R"(<use prefab="Tools/Simulator" gateHp="5000"/>)").Make();
    RunSeconds(1);
    EXPECT_FALSE(Game::battleMgr->IsDoorBroken());
}

TEST_F(MakersTools, AWipedRecordIsNotSavedAgainBeforeTheQuit)
{
    OpenDebugPage();
    const std::int64_t diamondsAtFirst = Game::user->Diamond();
    Play("tap addDiamond\n tap wipe\n until quitting True within 1\n tap addDiamond");
    // In memory the user still has the extra diamonds after the wipe. The restart brings back the
    // first amount, so nothing was saved on the way out.
    EXPECT_EQ(Game::user->Diamond(), diamondsAtFirst + 200'000);

    Play("restart\n until visible HomePage");
    EXPECT_EQ(Game::user->Diamond(), diamondsAtFirst);
    EXPECT_FALSE(World::IsQuitRequested());
}

TEST_F(MakersTools, AJumpRebuildsEvenTheShownGroupAndRefusesOneWithoutARow)
{
    OpenDebugPage();
    // Marks the island as taken, which only a rebuild undoes. The jump to group 1 must therefore
    // rebuild it although that group is already shown, while the two entries before it have to
    // leave the group at 1.
    Game::islandMgr->GetPlatformByRowCol(0, 1)->SetIsPlayer(true);
    for (const char* typed : {"x", "9999", "1"}) {
        Type("GMPage/group", typed);
        Play("tap jump\n expect stageGroup 1");
    }
    EXPECT_FALSE(Game::islandMgr->GetPlatformByRowCol(0, 1)->IsPlayer());

    Type("GMPage/group", "3");
    Play("tap jump");
    EXPECT_EQ(Game::islandMgr->StageGroupId(), 3);
}

TEST_F(MakersTools, TheCloudTestShowsTheDataOfTheRecordThatTheServerSends)
{
    LoopbackServer server;
    server.Answer(200, R"({"id":"someone","score":3,"data":"kept in the cloud"})");
    // The address is set before the scene is opened, so that its request goes to the local server.
    Play("setting network.cloudLoad " + server.Address() + "\n scene cloudLoad");
    const auto isShown = [] {
        // Looked up again on each poll, as the node may not be there until the answer has come.
        const std::vector<Ref<Node>> answer = Sight::Find("answer");
        return !answer.empty() && Sight::TextOf(*answer[0]) == "kept in the cloud";
    };
    EXPECT_TRUE(RunUntilAnswered(isShown));
    EXPECT_EQ(server.Requests().size(), 1u);
}

} // namespace
