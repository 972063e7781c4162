/*
 * Builds configuration files byte by byte and feeds them to the loader, to pin down the binary
 * layout, what a second load does to rows in use, and the refusal of broken input. A file is a
 * payload length followed by blocks, and a block is a row count followed by its rows. Nothing in
 * it names a field, so writer and reader must agree on order and type. The tables are singletons,
 * so rows from one load are still there at the next.
 */
#include "game/config/ConfigManager.h"

#include "app/App.h"
#include "engine/core/Error.h"
#include "game/config/ConfigTables.h"
#include "game/config/SheetGenCommonFunc.h"
#include "support/ShippedTables.h"
#include "support/TempFolder.h"

#include <bit>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The format, written out here apart from the rows' own lists of fields.
std::string Bytes(int value)
{
    // Four bytes, lowest first, so 258 becomes 02 01 00 00.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Bytes(double value)
{
    // A double literal is narrowed to a float, and its 32 bits are stored like an int: 0.5 is
    // 0x3F000000 and becomes 00 00 00 3F.
    return Bytes(std::bit_cast<int>(static_cast<float>(value)));
}

std::string Bytes(const std::string& text)
{
    // The length counts bytes, not characters, so a note of two Chinese characters has a length of
    // 6 in UTF-8.
    return Bytes(static_cast<int>(text.size())) + text;
}

std::string Bytes(char flag)
{
    // A flag takes a single byte. The bullet row below writes 0x7f, which must load as true.
    return {flag};
}

template <class... Fields>
std::string OneRow(Fields... fields)
{
    // The leading 1 is the row count. The overload for each field follows from the argument's
    // type, so 4 and 4.0 give different bytes, and a literal of the wrong type would garble the
    // row.
    return (Bytes(1) + ... + Bytes(fields));
}

std::string UnitBlock(int hp, const char* matchup)
{
    return OneRow(1001, "res", "name", 1, 2, 3, hp, 5, 0.5, 1.5, 2.5, 6, 7, matchup, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                  17);
}

std::string EveryBlock()
{
    // The order of the blocks is part of the format. Three in a row have the unit layout, the
    // middle one without rows; the first and third both hold unit 1001, and the loaded row must
    // show the third's hp of 300 and its matchup.
    return OneRow(101, "stars", 1, 2) + OneRow(102, 1, 2, 3, 4) + UnitBlock(100, "NULL") + Bytes(0) +
           UnitBlock(300, "2;;6;") + OneRow(5001, "res", "fence", "name", 1, 2, 3, 4, "s", "h", "f", 5, 6, 7, 8, 9) +
           OneRow(7, 1, 2, 3, 4, "chips", "soldiers", "doors", 2, 1, "buildings") +
           OneRow(8, "map", 1, 2, 3, 4, 5, 6, 7, 8, "chips", 9, 10, 11, 12) +
           OneRow(9, 2, "prefab", "sprite", 3, '\x7f', 4.5, 5, "备注") +
           OneRow(10, "res", "icon", "name", 4, 0.5, 6, 1, 1.5, 2.5, 3.5, 4.5, "info") +
           OneRow(11, "a", "b", "c", "d", "e", "f", "g", 1, 2) + OneRow(12, "", "a;;b", 3) +
           OneRow(13, 1, 2, 3, 4, 5, "icon", "title", "info", "flag") + OneRow(14, "icon", "name", "note", "info") +
           OneRow(15, 1, 2, 3, 4, "chips");
}

void Load(const std::string& file)
{
    const TempFolder folder;
    Files::Write(folder / "Config.data", file);
    ConfigManager::LoadConfig(folder / "Config.data");
}

} // namespace

TEST(ConfigManager, ReadsEveryFieldOfEveryBlockInTheStoredOrder)
{
    // The length covers the blocks alone, so the loader must disregard the bytes after them.
    Load(Bytes(EveryBlock()) + "bytes after the payload");

    // The two kinds of list treat gaps differently: the matchup "2;;6;" loads as 2 and 6, while
    // the reward list "a;;b" keeps its empty middle entry and an empty text becomes one empty
    // entry.
    const std::pair<std::string, const char*> tables[] = {
        {OcupyStageCfgMgr::Instance().ToJson(), R"({"101":{"ID":101,"stars":"stars","time":1,"coin":2}})"},
        {OcupyChapterRewardsCfgMgr::Instance().ToJson(), R"("starCount":1,"rewardType":2,"rewardCount":3,"chipId":4})"},
        {SoldiersCfgMgr::Instance().ToJson(),
         R"({"1001":{"ID":1001,"res":"res","name":"name","level":1,"quality":2,"type":3,"hp":300,"att":5,)"
         R"("moveSpeed":0.5,"attInterval":1.5,"attDistance":2.5,"def":6,"attBack":7,"matchup":[2,6],"attRemote":8,)"
         R"("bulletId":9,"skillId":10,"reviveTime":11,"gold":12,"wood":13,"upgradeGold":14,"upgradeWood":15,)"
         R"("upgradeChip":16,"upgradeMedal":17}})"},
        {BuildingCfgMgr::Instance().ToJson(),
         R"("res":"res","fenceRes":"fence","name":"name","hp":1,"maxGold":2,"maxWood":3,"population":4,)"
         R"("unLockSoldiers":"s","unLockHero":"h","unLockFunc":"f","upgradeStage":5,"upgradeMainBuilding":6,)"
         R"("upgradeGold":7,"upgradeWood":8,"upgradeTime":9})"},
        {StageCfgMgr::Instance().ToJson(),
         R"("gold":1,"wood":2,"diamond":3,"medal":4,"chips":"chips","soldiers":"soldiers","doorsHp":"doors",)"
         R"("unlockType":2,"type":1,"buidings":"buildings"})"},
        {StageGroupCfgMgr::Instance().ToJson(),
         R"("res":"map","width":1,"height":2,"timeGold":3,"timeWood":4,"interval":5,"unLockSoldiers":6,)"
         R"("unLockHero":7,"population":8,"chips":"chips","videoTime":9,"gold":10,"wood":11,"diamond":12})"},
        {BulletCfgMgr::Instance().ToJson(), R"("type":2,"resPrefab":"prefab","resSprite":"sprite","moveType":3,)"
                                            R"("rotate":true,"moveSpeed":4.5,"divideId":5,"note":"备注"})"},
        {SkillCfgMgr::Instance().ToJson(),
         R"("res":"res","icon":"icon","name":"name","triggerType":4,"triggerData":0.5,"type":6,"status":1,)"
         R"("parm1":1.5,"parm2":2.5,"parm3":3.5,"parm4":4.5,"info":"info"})"},
        {PlatformSkinCfgMgr::Instance().ToJson(),
         R"("bg01":"a","bg02":"b","bg03":"c","bridge_down":"d","bridge_left":"e","bridge_wall_down":"f",)"
         R"("bridge_wall_left":"g","door":1,"wall":2})"},
        {TokenRewardCfgMgr::Instance().ToJson(),
         R"({"12":{"level":12,"rewardInfo":[""],"vipRewardInfo":["a","","b"],"crownNum":3}})"},
        {TaskCfgMgr::Instance().ToJson(), R"("type":1,"param":2,"gold":3,"wood":4,"diamond":5,"icon":"icon",)"
                                          R"("title":"title","info":"info","flag":"flag"})"},
        {SoldiersInfoCfgMgr::Instance().ToJson(), R"("icon":"icon","name":"name","note":"note","info":"info"})"},
        {RewardCfgMgr::Instance().ToJson(), R"("gold":1,"wood":2,"diamond":3,"medal":4,"chips":"chips"})"},
    };
    for (const auto& [json, expected] : tables)
        EXPECT_THAT(json, HasSubstr(expected));
}

TEST(ConfigManager, ASecondLoadReplacesRowsInPlaceAndKeepsTheOthers)
{
    LoadShippedTables();
    // This pointer is taken before the second load and read after it, so the row must be
    // overwritten where it lies. Unit 1001 is in both files, which is why the count stays the
    // same.
    const SoldiersCfg* swordsman = SoldiersCfgMgr::Instance().GetDataByID(1001);
    const int count = SoldiersCfgMgr::Instance().GetDataCount();

    Load(Bytes(EveryBlock()));

    EXPECT_EQ(swordsman->hp, 300);
    EXPECT_EQ(SoldiersCfgMgr::Instance().GetDataByID(999), nullptr);
    EXPECT_EQ(SoldiersCfgMgr::Instance().GetDataCount(), count);
}

TEST(ConfigManager, RefusesAFileThatIsMissingCutOffOrDamaged)
{
    EXPECT_THROW(ConfigManager::LoadConfig("/no/such/Config.data"), Error);

    const std::string whole = Bytes(EveryBlock());
    // In turn: a negative payload length, a row count far beyond the bytes that follow, a negative
    // row count, a text length past the end and a negative text length. The last four have a
    // correct payload length, so the loader gets as far as the faulty number inside.
    std::vector<std::string> files{Bytes(-1) + EveryBlock(), Bytes(Bytes(INT_MAX) + EveryBlock()),
                                   Bytes(Bytes(-1) + EveryBlock()), Bytes(OneRow(101, INT_MAX)),
                                   Bytes(OneRow(101, -5))};
    // Cuts at 0, 7, 14 bytes and so on, from the empty file through one that ends within the first
    // block, but stops short of the whole file, which would load.
    for (size_t length = 0; length < whole.size(); length += 7)
        files.push_back(whole.substr(0, length));
    for (const std::string& file : files)
        EXPECT_THAT([&] { Load(file); }, testing::ThrowsMessage<Error>(HasSubstr("cut off or damaged")));
}

TEST(ConfigManager, ADamagedFileStopsTheStart)
{
    const TempFolder folder;
    Files::Write(folder.Path() + ConfigManager::kConfigFile, Bytes(EveryBlock()).substr(0, 50));
    const std::string shipped = Resources::Folder();
    std::filesystem::copy(shipped + "/Settings", folder / "Settings");
    // The resource folder is a setting of the whole process, so the shipped one is put back at the
    // end; later tests would otherwise look in this temporary one.
    Resources::SetFolder(folder.Path());

    const auto start = [&folder] { App({.dataFolder = folder / "saves", .isHeadless = true}); };
    EXPECT_THAT(start, testing::ThrowsMessage<Error>(HasSubstr("cut off or damaged")));
    Resources::SetFolder(shipped);
}

TEST(SheetGenCommonFunc, OnlyUpperCaseNullIsTheEmptyList)
{
    EXPECT_THAT(SheetGenCommonFunc::GetListInt("NULL", ';'), IsEmpty());
    EXPECT_THAT(SheetGenCommonFunc::GetListInt("", ';'), IsEmpty());
    // Blanks, a plus sign and empty pieces are accepted, whereas lower-case null is taken for a
    // number and throws.
    EXPECT_THAT(SheetGenCommonFunc::GetListInt(" +3 ;;-5;", ';'), ElementsAre(3, -5));
    EXPECT_THROW(SheetGenCommonFunc::GetListInt("null", ';'), Error);
}
