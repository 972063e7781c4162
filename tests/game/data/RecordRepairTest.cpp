/*
 * Starts the whole game on saved records with impossible contents and checks that it reaches a
 * page, brings the values within bounds and keeps the damaged original. Each entry of the table
 * becomes one test: its save is written to the game's folder, the stored text is noted, the game
 * runs the entry's script and checks, and a restart proves that the repaired record holds. A last
 * test covers a record that is set aside whole, and the way back when the fresh start fails too.
 */
#include "game/data/RecordRepair.h"

#include <gmock/gmock.h>

#include "device/Crypto.h"
#include "device/DeviceInfo.h"
#include "device/Json.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Strings.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/CryptoPrefs.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/pvp/UserPvpData.h"
#include "play/Saves.h"
#include "support/WholeGameTest.h"

#include <functional>

namespace {

using testing::ElementsAre;

// A record that the game could not start from, or that would have misled it, as a prepared save holds it.
struct DamagedRecord {
    // Also the last part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // JSON that maps the key of a record to its fields. The text {player} stands for the device's
    // unique id, which is not known until the test runs.
    const char* save;
    // The key of the record that is repaired, and so kept as it was.
    const char* key = "{player}";
    // The page that must become visible after the start; the script in expect runs two seconds
    // later.
    const char* page = "HomePage";
    // Lines of a script, and further checks, that hold once the game has started on it.
    const char* expect = "";
    // Does nothing by default, so the test can call it for each entry; an empty std::function
    // would throw instead.
    std::function<void()> check = [] {};
};

// GoogleTest finds this by its name and prints the entry's name in messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const DamagedRecord& record, std::ostream* out)
{
    *out << record.name;
}

// An entry states just the fields that differ from the defaults, in the order of the struct. Most
// values are clamped, not discarded: a building of level 99 comes out at 10 and one of -4 at 0,
// and two soldier counts of 2147483647 come out at 100 each, an army of 200. An id that the tables
// lack is dropped together with its value.
const DamagedRecord kDamagedRecords[] = {
    {.name = "ABuildingAboveItsTopLevel",
     .save = R"({"{player}": {"stageGroup": 2, "mainCityData": {"buildingInfo": {"keys": [1, 6],
                  "values": [{"level": 99}, {"level": -4, "upgradeTime": 9223372036854775807}]}}}})",
     .page = "MainCityPage",
     .expect = "expect buildingLevel:1 == 10\n expect buildingLevel:6 == 0",
     .check = [] { EXPECT_EQ(Game::user->GetBuildingData(BuildingType::GoldStorage).upgradeTime, -1); }},
    {.name = "AnUnknownUnit",
     .save = R"({"{player}": {"stageGroup": 2, "unitDatas": {"keys": [10, 99999, 11],
                  "values": [{"id": 10}, {"id": 99999}, {"id": 11, "level": 99, "chipCount": -7}]},
                  "battleSoldierInfo": {"keys": [10, 99999], "values": [4, 3]},
                  "lastSaveBattleSoldierInfo": {"keys": [99999, 110], "values": [3, 1]}}})",
     .page = "MainCityPage",
     .expect = "expect soldiers:10 == 4\n expect soldiers:99999 == 0\n expect unitLevel:11 == 30\n"
               "expect chips:11 == 0",
     .check = [] { EXPECT_TRUE(Game::user->LastSaveBattleSoldierInfo().IsEmpty()); }},
    {.name = "AnArmyOfTwoBillion",
     .save = R"({"{player}": {"battleSoldierInfo": {"keys": [10, 11], "values": [2147483647, 2147483647]}}})",
     .expect = "expect army == 200\n expect soldiers:10 == 100"},
    {.name = "AnArmyOfAHundredThousandInTheCamp",
     .save = R"({"{player}": {"indexPos": 0, "battleSoldierInfo": {"keys": [11, 10], "values": [10, 100000]}}})",
     .expect = "expect army == 110\n expect soldiers:11 == 10\n expect soldiers:10 == 100"},
    {.name = "SummonsAtLevelsThatNoUnitReaches",
     .save =
         R"({"{player}": {"battleSoldierInfo": {"keys": [8001, 8030, 8031, 8099, 8000], "values": [5, 6, 100, 100, 100]}}})",
     .expect = "expect soldiers:8001 == 5\n expect soldiers:8030 == 6\n expect soldiers:8031 == 0\n"
               "expect soldiers:8099 == 0\n expect soldiers:8000 == 0"},
    {.name = "GoldAtTheLargestNumber",
     .save = R"({"{player}": {"gold": 9223372036854775807, "diamond": 9223372036854775807}})",
     .expect = "expect gold == 1000000000000",
     .check =
         [] {
             // The repaired balance already stands at the limit, so one more diamond must leave it
             // there.
             Game::user->AddDiamond(1);
             EXPECT_EQ(Game::user->Diamond(), UserData::kMostBalance);
         }},
    {.name = "NegativeBalances",
     .save = R"({"{player}": {"gold": -500, "wood": -1, "diamond": -3, "medal": -9223372036854775807,
                              "doubleGoldCardCount": -2}})",
     .expect = "expect gold == 0\n expect wood == 0\n expect diamond == 0\n expect medal == 0",
     .check = [] { EXPECT_EQ(Game::user->DoubleGoldCardCount(), 0); }},
    {.name = "ProgressInGroupsThatTheTablesNoLongerHave",
     .save = R"({"{player}": {"stageGroup": 40, "indexPos": 3, "avatar": "77", "name": "a name of thirty characters...",
                  "passStageInfo": {"keys": ["40_3"], "values": [1]}, "passedStages": [3],
                  "stageSoldiersInfo": {"keys": ["40_4"], "values": ["101001-5"]},
                  "resRewardInfo": {"keys": [39, 1], "values": [1773144000000, 1773144000000]}}})",
     .page = "MainCityPage",
     .expect = "expect camp == -1\n expect passedIslands == 0",
     .check =
         [] {
             // Group 40 becomes one past the last group in the table, the state of a player who
             // has passed them all. Of the two reward stamps, the one for group 39 goes and the
             // one for group 1 stays. The avatar and the overlong name are emptied rather than
             // cut.
             EXPECT_EQ(Game::user->PlayerAvatar(), "");
             EXPECT_EQ(Game::user->PlayerName(), "");
             EXPECT_EQ(Game::user->StageGroup(), StageGroupCfgMgr::Instance().GetDataCount() + 1);
             EXPECT_THAT(Game::user->ResRewardInfo().Keys(), ElementsAre(1));
         }},
    {.name = "AGarrisonLargerThanItsIsland",
     .save = R"({"{player}": {"indexPos": 0, "passStageInfo": {"keys": ["1_0", "1_1"], "values": [1, 1]},
                  "stageSoldiersInfo": {"keys": ["1_2", "1_1"], "values": ["101001-900;102001-1;777777-5", "x"]},
                  "stageBridgeInfo": {"keys": [1102, 1101], "values": ["0000", "99"]},
                  "rechargeDailyData": {"refreshTime": 9223372036854775807, "freeRewardIndex": 99}}})",
     .expect = "expect passedIslands == 2",
     .check =
         [] {
             // The 900 soldiers of 101001 are cut to 4, which leaves room for the one of 102001,
             // and the unknown 777777 is dropped. Texts that cannot be read as a garrison or a
             // bridge, "x" and "99", are removed, so the getters answer with nothing or with the
             // caller's default.
             EXPECT_EQ(Game::user->GetStageSoldiersInfo(2), "101001-4;102001-1");
             EXPECT_EQ(Game::user->GetStageSoldiersInfo(1), std::nullopt);
             EXPECT_EQ(Game::user->GetStageBridgeInfo(1102, "none"), "0000");
             EXPECT_EQ(Game::user->GetStageBridgeInfo(1101, "none"), "none");
             EXPECT_EQ(Game::user->GetRechargeDailyData().freeRewardIndex, -1);
         }},
    {.name = "ALadderOutOfBounds",
     .save =
         R"({"vantreles_pvpData{player}": {"crownNum": -5, "trophyNum": -2147483648, "pvpChangeCount": 999, "pvpRankLevel": 5,
                  "warTokenRewardInfo": {"keys": ["10", "990", "12"], "values": [true, true, true]}}})",
     .key = "vantreles_pvpData{player}",
     .expect = "expect crowns == 0\n expect challenges == 20\n expect trophies == -1000000000\n"
               "open PVPPage\n wait 1\n expect visible PVPPage",
     .check =
         [] {
             // The stored keys are a level followed by one digit for the kind of reward: "10" is
             // level 1, kind 0, and is kept, while "990" is level 99, kind 0, and is dropped.
             EXPECT_TRUE(Game::userPvpData->IsGetWarTokenRewarded(1, 0));
             EXPECT_FALSE(Game::userPvpData->IsGetWarTokenRewarded(99, 0));
         }},
    {.name = "ACastleOfLevelsThatAreGone",
     .save = R"({"occupySaveKey": {"unlockedMaxLv": 999, "passLevelStarInfo": {"keys": [101, 150], "values": [7, 3]},
                  "rewardColledIds": [101, 101, 999]}})",
     .key = "occupySaveKey",
     .check =
         [] {
             // Loads the castle's data before the getters are asked. The unlocked level 999 is
             // lowered to 121, the 7 stars of level 101 become 3, and level 150 loses its stars.
             // Reward 101, listed twice, still counts as collected, and 999 does not.
             OccupyDataMgr::Load();
             EXPECT_EQ(OccupyDataMgr::GetMaxUnlockedLevel(), 121);
             EXPECT_EQ(OccupyDataMgr::GetLevelStarCount(101), 3);
             EXPECT_EQ(OccupyDataMgr::GetLevelStarCount(150), 0);
             EXPECT_TRUE(OccupyDataMgr::IsRewardCollected(101));
             EXPECT_FALSE(OccupyDataMgr::IsRewardCollected(999));
         }},
};

class DamagedRecords : public WholeGameTest, public testing::WithParamInterface<DamagedRecord> {
protected:
    // The key of the record in the store, with the suffix of a copy.
    static std::string StoredKey(const std::string& suffix = "")
    {
        // Records are stored under the MD5 of their key. The suffix of a copy is added after the
        // hash, so a copy lies beside its record under a readable ending. The device must be
        // available, as its id is part of the hashed key.
        return Crypto::Md5Hex(ReplaceAll(GetParam().key, "{player}", Services::Device().UniqueId())) + suffix;
    }
    static std::string Stored(const std::string& suffix = "") { return Services::Prefs().GetString(StoredKey(suffix)); }
};

// Each starts the game, which brings it within the tables and the rules, says so and keeps it as it was.
TEST_P(DamagedRecords, StartTheGameAndAreKeptAsTheyWere)
{
    const DamagedRecord& record = GetParam();
    const std::optional<Json> save = Json::Parse(std::string(R"({"enciphered": )") + record.save + "}");
    ASSERT_TRUE(save);
    // The save must be in the folder before the game first starts there, since the repair happens
    // while the game loads.
    ApplySave(*save, record.name, folder.Path());
    std::string original;
    {
        // These services live just for this block, long enough to read the stored text as it is
        // before the repair. They are gone again when Play brings up the game on the same folder.
        const Services services(folder.Path(), Services::Mode::Headless);
        original = Stored();
    }

    // The message about the repair goes to stderr during the start, so the capture must begin
    // before Play.
    testing::internal::CaptureStderr();
    std::string failure;
    // An exception is kept as text instead of leaving the test at once, because the capture has to
    // be ended first; GoogleTest allows one at a time, and a later test that began its own would
    // abort.
    try {
        Play(std::string("until visible ") + record.page + "\n wait 2\n" + record.expect);
        record.check();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("A saved record was repaired: "));
    ASSERT_EQ(failure, "");
    // Compares the stored texts as they are, not the values in them, so the copy must be exact.
    EXPECT_EQ(Stored(".repaired-1"), original);

    // The repaired record is what is stored, and is not repaired again.
    Restart();
    // Runs the same expectations against the repaired record. A second repair would leave a copy
    // ending in .repaired-2, and the first copy must still hold the original.
    Play(std::string("until visible ") + record.page + "\n" + record.expect);
    EXPECT_FALSE(Services::Prefs().HasKey(StoredKey(".repaired-2")));
    EXPECT_EQ(Stored(".repaired-1"), original);
}

class RecordsThatCannotBeStarted : public WholeGameTest {};

// What the repair misses and still stops the start is set aside as unreadable, and the game starts afresh once.
TEST_F(RecordsThatCannotBeStarted, AreSetAsideAndTheGameStartsAfresh)
{
    Play("save mayor\n until visible MainCityPage");
    const std::string player = Services::Device().UniqueId();
    // The text as stored, kept to compare with both the record set aside and the one put back.
    const std::string stored = Services::Prefs().GetString(Crypto::Md5Hex(player));
    // Called directly, as if the start on this record had failed. The mayor's record moves to the
    // copy, and the new game shows its starting values, stage group 1 and 1000 gold.
    Game::gameMgr->StartAfresh(player);
    Play("until visible HomePage\n expect stageGroup == 1\n expect gold == 1000");
    EXPECT_EQ(Services::Prefs().GetString(Crypto::Md5Hex(player) + ".unreadable-1"), stored);

    // A fresh start that fails too shows that the fault is not the record's: it goes back, and the fresh game stores
    // nothing over it.
    Game::user->AddGlod(1);
    // The gold is 1001 by now, which tells this game from another fresh one: a second fresh start
    // would show 1000 again.
    Game::gameMgr->StartAfresh(player);
    Play("wait 1\n expect visible HomePage\n expect gold == 1001");
    // A change after the old record is back must not be stored. Otherwise the fresh game would
    // overwrite the mayor's record, and the last comparison would fail.
    Game::user->AddGlod(1);
    EXPECT_FALSE(Services::Prefs().HasKey(Crypto::Md5Hex(player) + ".unreadable-2"));
    EXPECT_FALSE(Services::Prefs().HasKey(Crypto::Md5Hex(player) + ".unreadable-1"));
    EXPECT_EQ(Services::Prefs().GetString(Crypto::Md5Hex(player)), stored);
}

// Names each test after its entry instead of a running number, so a failure shows which record
// caused it.
INSTANTIATE_TEST_SUITE_P(RecordRepair, DamagedRecords, testing::ValuesIn(kDamagedRecords),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
