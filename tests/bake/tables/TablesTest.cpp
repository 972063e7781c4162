/*
 * Tests how CSV tables are baked into the game's config, from single lines up to the shipped
 * tables. Tests that bake work on a Sources, a temporary copy of the project's tables and texts:
 * they add rows to it, bake, and then check the error or load the result into the config managers.
 * The managers are reached through shared instances, so a test that reads the shipped rows calls
 * LoadShippedTables first.
 */
#include "bake/tables/Tables.h"

#include "bake/tables/Csv.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "game/config/ConfigTables.h"
#include "game/tools/editor/MapEditor.h"
#include "support/ShippedTables.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <set>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<std::string> Column(const std::string& line)
{
    std::vector<std::string> cells;
    for (const bake::CsvRow& row : bake::ReadCsv("t.csv", "# comment\nID, value\n\n" + line))
        cells.push_back(row.cells.at("ID") + "=" + row.cells.at("value"));
    return cells;
}

// A copy of the project's tables and texts.
class Sources {
public:
    Sources()
    {
        fs::create_directory(folder / "assets");
        for (const std::string part : {"/assets/tables", "/assets/text"})
            fs::copy(Files::ProgramFolder() + "/../.." + part, folder.Path() + part, fs::copy_options::recursive);
    }

    // Adds a row with the given "column=value" cells, and answers where it stands.
    std::string AddRow(const std::string& table, const std::string& cells) const
    {
        const std::string file = "assets/tables/" + table + ".csv";
        const std::string text = Files::Read(folder / file).value();
        const std::vector<std::string> lines = Split(text, '\n');
        const auto header = std::ranges::find_if(lines, [](const std::string& line) { return line[0] != '#'; });
        std::vector<std::string> row;
        for (const std::string& column : Split(*header, ',')) {
            const std::string name = std::string(Trim(column)) + "=";
            row.emplace_back();
            for (const std::string& cell : SplitWords(cells)) {
                // The last match wins, so a case can append "name=unit_nobody" to cells that
                // already hold "name=unit_crab". The "=" keeps a column from matching a longer one
                // that begins alike. A column without a match stays empty, and a cell that matches
                // no column is dropped.
                if (cell.starts_with(name))
                    row.back() = cell.substr(name.size());
            }
        }
        Files::Write(folder / file, text + Join(row, ",") + "\n");
        return Format("{0}:{1}: ", file, lines.size());
    }

    void PasteLine(const std::string& table, const std::string& line) const
    {
        const std::string path = folder / ("assets/tables/" + table + ".csv");
        Files::Write(path, Files::Read(path).value() + line + "\n");
    }

    void Bake() const { bake::BakeTables({.root = folder.Path()}); }

    // Bakes the tables and fills them from the file, as the game does.
    void Load() const
    {
        const bake::Outputs outputs = bake::BakeTables({.root = folder.Path()});
        const std::string path = folder / "Config.data";
        Files::Write(path, outputs.at(0).bytes);
        ConfigManager::LoadConfig(path);
    }

private:
    TempFolder folder;
};

} // namespace

TEST(Csv, ASeriesIsWrittenOutFromItsListsAndFormulas)
{
    EXPECT_THAT(Column("11..31/10, a|b|c{n}"), ElementsAre("11=a", "21=b", "31=c2"));
    // n counts the rows from 0, and the number after the colon rounds to a multiple of it: 400,
    // 640 and 1024 become 400, 650 and 1000.
    EXPECT_THAT(Column("1..3, {400*1.6^n:50}"), ElementsAre("1=400", "2=650", "3=1000"));
    // For n = 1, n/2+1 comes out as 1 and (1 + 5) % 3 - 1 as -1.
    EXPECT_THAT(Column("1..3, s{n/2+1}/x{(n + 5) % 3 - 1}"), ElementsAre("1=s1/x1", "2=s1/x-1", "3=s2/x0"));
    // Without a range in the ID the bars make no list, and stay in the cell.
    EXPECT_THAT(Column("7, 0|0|0|0"), ElementsAre("7=0|0|0|0"));

    // Among these are a range that runs backwards, a step that misses the end (1..4/2 gives 1, 3,
    // 5) and a list of two values for three rows.
    for (const char* line : {"1", "1,2,3", "3..1,x", "1..4/2,x", "1..,x", "1..3,a|b", "1..2,{n", "1..2,{n+}",
                             "1..2,{(n}", "1..2,{1/0}", "1..2,{n n}"})
        EXPECT_THAT([&] { Column(line); }, ThrowsMessage<Error>(HasSubstr("t.csv:4: "))) << line;
}

TEST(BakeTables, NamesTheFileAndLineOfAFaultyRow)
{
    const std::string unit = "ID=199001 res=x name=unit_crab quality=1 hp=1 attInterval=1 attDistance=1 ";
    const std::string skill = "ID=9 icon=x name=skill_heal info=skill_heal_info1 triggerType=Time triggerData=1 ";
    const std::string cases[][3] = {
        {"rewards", "ID=1", "row 1 is already at"},
        {"rewards", "ID=99 gold=lots", "cannot read \"lots\""},
        {"rewards", "ID=99 chips=18-1", "row 99: the player has no unit 18"},
        {"enemies", unit + "type=Dragon", "cannot read \"Dragon\""},
        {"enemies", unit + "bulletId=999", "row 199001: there is no bullet 999"},
        {"enemies", unit + "skillId=991", "row 199001: there is no skill 991"},
        {"enemies", unit + "name=unit_nobody", "row 199001: there is no text \"unit_nobody\""},
        {"skills", skill + "type=34", "row 9: there is no skill kind 34"},
        {"skills", skill + "type=27 parm1=9901", "row 9: there is no unit 9901"},
        {"skills", skill + "type=29 parm1=85", "row 9: parm1 85 would be shown as a summoned unit"},
        {"stages", "ID=9 soldiers=199001-1", "row 9: there is no unit 199001"},
        {"stages", "ID=9 soldiers=101099-1", "row 9: there is no unit info 101099"},
        {"stages", "ID=9 soldiers=101001-1;", "row 9: \"\" must be 2 numbers"},
        {"stages", "ID=9 soldiers=300001-2", "row 9: an island has room for one box"},
        {"stages", "ID=9 soldiers=101001-1;501001-1 type=1", "row 9: the boss must come first"},
        {"skins", "ID=999", "row 999: there is no row 998"},
    };
    for (const auto& [table, cells, fault] : cases) {
        // A fresh copy for each case, so that the faulty row of an earlier one cannot fail the
        // bake first.
        const Sources sources;
        const std::string place = sources.AddRow(table, cells);
        EXPECT_THAT([&] { sources.Bake(); }, ThrowsMessage<Error>(HasSubstr(place + fault)));
    }
}

TEST(BakeTables, RefusesAMapThatCannotBePlayedThrough)
{
    LoadShippedTables();
    // One past the shipped count, which is a free ID as long as the groups are numbered from 1
    // without gaps.
    const int group = StageGroupCfgMgr::Instance().GetDataCount() + 1;
    // The first field is the island's place, the third its stage, with 0 for the home island, and
    // the fourth its bridges. On a grid of 3 by 2 the places run from 0 to 5. The last bridge
    // digit leads to the next place, the one before it to the previous place. A bridge needs its
    // counterpart on the other island, and place 2 ends its row, so its last digit leads nowhere.
    const std::string cases[][2] = {
        {"0-1-0-0001;1-1-9-0010", "there is no stage 9"},
        {"0-1-1101-0001;1-1-1102-0010", "there is no home island"},
        {"0-1-0-0001;1-1-1101-0011;2-1-1101-0010", "stage 1101 is used twice"},
        {"0-1-0-0001;1-1-1101-0000", "a bridge of island 0 leads nowhere"},
        {"0-1-0-0000;1-1-1101-0000", "stage 1101 cannot be reached"},
        {"2-1-0-0001;3-1-1101-0010", "a bridge of island 2 leads nowhere"},
        {"0-1-0-0001;6-1-1101-0010", "island 6 lies outside the grid"},
    };
    for (const auto& [islands, fault] : cases) {
        const Sources sources;
        // Gives each island the same last field: "0-1-0-0001;1-1-9-0010" becomes
        // "0-1-0-0001-0|0|0|0;1-1-9-0010-0|0|0|0".
        const std::string map = ReplaceAll(islands, ";", "-0|0|0|0;") + "-0|0|0|0";
        sources.AddRow("tasks", Format("ID={0} title=task_1 info=task_1", group));
        sources.AddRow("stage_groups", Format("ID={0} width=3 height=2 timeGold=1 interval=1 res={1}", group, map));
        EXPECT_THAT([&] { sources.Bake(); }, ThrowsMessage<Error>(HasSubstr(fault)));
    }
}

TEST(BakeTables, TakesAStageAsTheMapEditorExportsIt)
{
    const Sources sources;
    // The empty first entry of soldiers must not fail the bake, although an empty last one in a
    // table cell does.
    StageCfg stage{.ID = 99901, .gold = 5, .soldiers = ";101001-4", .doorsHp = "0-0-9-0", .buidings = "601001-0"};
    sources.PasteLine("stages", MapEditor::GetStageCfgStr(stage));
    EXPECT_NO_THROW(sources.Bake());

    // The first line is still in the table, so a second row with its ID would be refused as a
    // duplicate.
    stage.ID++;
    stage.buidings = "101001-3";
    sources.PasteLine("stages", MapEditor::GetStageCfgStr(stage));
    EXPECT_THAT([&] { sources.Bake(); }, ThrowsMessage<Error>(HasSubstr("101001 is no building")));
}

TEST(BakeTables, TheGameReadsBackEveryKindOfCell)
{
    const Sources sources;
    sources.AddRow("enemies", "ID=199001 res=x name=unit_crab quality=1 hp=1 attInterval=1 attDistance=0.65 "
                              "type=Knight matchup=Archer;Magic");
    sources.AddRow("bullets", "ID=99 type=Arrow resPrefab=Bullet resSprite=x moveType=Throw rotate=1 moveSpeed=5");
    sources.AddRow("skins", "ID=77 bg03=style99/bg03");
    sources.AddRow("pass", "level=31 rewardInfo=101-1-0 vipRewardInfo=105-1-220;101-7-0 crownNum=1");
    sources.Load();

    const SoldiersCfg& unit = *SoldiersCfgMgr::Instance().GetDataByID(199001);
    EXPECT_EQ(unit.type, SoldiersType::Knight);
    EXPECT_THAT(unit.matchup, ElementsAre(SoldiersType::Archer, SoldiersType::Magic));
    // Compared exactly: the cell must come back as the same float that the compiler makes of
    // 0.65f.
    EXPECT_EQ(unit.attDistance, 0.65f);
    EXPECT_TRUE(BulletCfgMgr::Instance().GetDataByID(99)->rotate);
    EXPECT_EQ(PlatformSkinCfgMgr::Instance().GetDataByID(77)->bg03, "style99/bg03");
    EXPECT_THAT(TokenRewardCfgMgr::Instance().GetDataBylevel(31)->vipRewardInfo, ElementsAre("105-1-220", "101-7-0"));
    EXPECT_TRUE(std::ranges::is_sorted(TokenRewardCfgMgr::Instance().Dict().Keys()));
}

TEST(BakeTables, TheShippedTablesHaveTheRowsThatTheCodeNames)
{
    LoadShippedTables();

    EXPECT_EQ(BuildingCfgMgr::Instance().GetDataCount(), 60);
    EXPECT_EQ(TokenRewardCfgMgr::Instance().GetDataCount(), 30);
    EXPECT_EQ(OcupyStageCfgMgr::Instance().GetDataCount(), 20);
    EXPECT_GE(PlatformSkinCfgMgr::Instance().GetDataCount(), 76);
    // The dashes keep 1301 from matching inside a longer number.
    EXPECT_THAT(StageGroupCfgMgr::Instance().GetDataByID(3)->res, HasSubstr("-1301-"));
    for (const int rivalOrFarmer : {1301, 1401, 1501, 1601, 1701, 8501, 899001})
        EXPECT_TRUE(SoldiersCfgMgr::Instance().GetDataByID(rivalOrFarmer)) << rivalOrFarmer;

    constexpr int kSummonButtonSkill = 3;
    // Begins with the summon button's skill, which thus counts even if no unit carries it. Units
    // with skillId 0 are passed over, and a kind that several skills share counts once.
    std::set<int> skillKinds{SkillCfgMgr::Instance().GetDataByID(kSummonButtonSkill)->type};
    for (const auto& [id, unit] : SoldiersCfgMgr::Instance().Dict()) {
        if (unit.skillId != 0)
            skillKinds.insert(SkillCfgMgr::Instance().GetDataByID(unit.skillId)->type);
    }
    EXPECT_EQ(skillKinds.size(), 35u);
}
