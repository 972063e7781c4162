/*
 * Checks how records travel to and from the preferences by comparing what SaveRecord, LoadRecord
 * and CryptoPrefs give with the raw text underneath. Enciphered records lie under the MD5 of their
 * key, where Stored reads them directly, while LoadPlainRecord works on readable text under the
 * key itself. A load gives the record, a repaired record or nothing, and in the last two cases the
 * former content must survive under a numbered suffix. Tests that touch preferences create
 * TestServices before anything else.
 */
#include "game/data/SavedRecords.h"

#include <gmock/gmock.h>

#include "device/AppSettings.h"
#include "device/Crypto.h"
#include "device/Preferences.h"
#include "game/data/UserData.h"
#include "support/Shell.h"
#include "support/ShippedTables.h"
#include "support/TestServices.h"

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// The suffix is added after hashing, so the copies set aside for a record share its hash and
// differ in their endings.
std::string Stored(const std::string& key, const std::string& suffix = "")
{
    return Services::Prefs().GetString(Crypto::Md5Hex(key) + suffix);
}

TEST(CryptoPrefs, ReadsBackWhatWasWrittenAndElseTheDefault)
{
    TestServices services;
    // Zero bytes fill up the last 16-byte cipher block, so the lengths matter: an empty text,
    // exactly one block, one byte more than a block, and characters of several bytes.
    for (const char* value : {"", "sixteen bytes ..", "seventeen bytes .", "中文 \uFFFD"}) {
        CryptoPrefs::SetString("key", value);
        EXPECT_EQ(CryptoPrefs::GetString("key", "default"), value);
    }
    // The key now holds text that is no number, which reads as 0. The default of 5 is for a key
    // that is absent.
    EXPECT_EQ(CryptoPrefs::GetInt("key", 5), 0);
    EXPECT_EQ(CryptoPrefs::GetInt("absent", 5), 5);
    CryptoPrefs::SetFloat("share", 0.25f);
    EXPECT_EQ(CryptoPrefs::GetFloat("share"), 0.25f);

    CryptoPrefs::DeleteKey("key");
    EXPECT_EQ(CryptoPrefs::GetString("key", "default"), "default");
    EXPECT_TRUE(CryptoPrefs::HasKey("share"));
    EXPECT_FALSE(Services::Prefs().HasKey("share"));
}

TEST(SavedRecords, OpensslDeciphersANewPlayersRecord)
{
    TestServices services;
    SaveRecord("player", UserData());
    const AppSettings& settings = Services::Settings();
    // The final parenthesis closes the $( that each use opens. openssl takes -K and -iv as
    // unbroken hex, so tr removes the spaces and line breaks that od prints.
    const std::string toHex = " | od -An -v -tx1 | tr -d ' \\n')";
    // The key setting counts as the bytes of its text, whereas the iv setting is Base64 and is
    // decoded first. With -nopad openssl leaves the filling zero bytes in place, and the last tr
    // drops them.
    const std::string json =
        OutputOf("echo " + Stored("player") + " | openssl enc -d -aes-256-cbc -nopad -a -A -K $(printf %s " +
                 settings.Text("saves.key") + toHex + " -iv $(echo " + settings.Text("saves.iv") + " | base64 -d" +
                 toHex + " | tr -d '\\0'");

    const std::string none = R"({"keys":[],"values":[]})";
    const std::string unit = R"(,"level":1,"isNew":false,"chipCount":0,"isInBattle":true,"isAlive":true,"dieTime":0})";
    std::string buildings;
    // One digit per building: the first five start at level 1, the other seven at 0.
    for (const char level : std::string("111110000000"))
        buildings += std::string(buildings.empty() ? "" : ",") + R"({"upgradeTime":-1,"level":)" + level + "}";
    // The whole text is compared, so renaming, moving or adding a saved field fails here, as does
    // a changed starting value.
    EXPECT_EQ(
        json,
        R"({"name":"","avatar":"","gold":1000,"diamond":20,"wood":1000,"medal":0,"stage":1,"maxStage":1,)"
        R"("buyNewPlayerGiftCount":0,"buyDailyGiftRefreshTime":-1,"isDoubleGold":true,"doubleGoldCardCount":0,)"
        R"("showSoldiersCampTipsCount":0,"unitDatas":{"keys":[10,11],"values":[{"id":10)" +
            unit + R"(,{"id":11)" + unit +
            R"(]},"battleSoldierInfo":{"keys":[10,11],"values":[4,5]},"lastSaveBattleSoldierInfo":)" + none +
            R"(,"stageGroup":1,"indexPos":-1,"passStageInfo":)" + none + R"(,"passedStages":[],"stageSoldiersInfo":)" +
            none + R"(,"stageBridgeInfo":)" + none + R"(,"stageBuildingsInfo":)" + none + R"(,"resRewardInfo":)" +
            none +
            R"(,"rechargeDailyData":{"refreshTime":-1,"freeRewardIndex":-1,"isBuyFree":false,"dailyRewardInfo":[]},)"
            R"("enemyHandbookInfo":{"keys":[101001,102001],"values":[1,1]},)"
            R"("dailyRewardData":{"refreshTime":-1,"rewardCountInfo":)" +
            none +
            R"(},"mainCityData":{"skinId":1,"upgradeBuildingLimitCount":1,)"
            R"("buildingInfo":{"keys":[1,2,3,4,5,6,7,8,9,10,11,12],"values":[)" +
            buildings + R"(]}},"lastShowShayuTime":0,"isFisrtFail":true,"owedGrants":[]})");
}

TEST(SavedRecords, AStoredDictionaryReplacesTheDefaultOneAndAMissingOneKeepsIt)
{
    // Keys and values pair up by position: 12 gets 1, 20 gets 2, then the second 12 overwrites the
    // 1 with 3 but keeps its first place. The 19 has no value and is dropped.
    const UserData read = FromJsonText<UserData>(R"({"battleSoldierInfo":{"keys":[12,20,12,19],"values":[1,2,3]},)"
                                                 R"("mainCityData":{"skinId":2}})")
                              .value();
    EXPECT_EQ(ToJsonText(read.battleSoldierInfo), R"({"keys":[12,20],"values":[3,2]})");
    EXPECT_EQ(read.unitDatas.Count(), 2);
    EXPECT_EQ(read.mainCityData.buildingInfo.Count(), 12);
}

TEST(SavedRecords, ABuildingThatTheRecordLacksStandsAsANewPlayersDoes)
{
    // Key 5 takes level 3 and key 1 level 2, while 6 has no value. Unlike the army dictionary
    // above, this one is filled up from the defaults, so its count stays that of a new player.
    const MainCityData read =
        FromJsonText<MainCityData>(R"({"buildingInfo":{"keys":[5,1,6],"values":[{"level":3},{"level":2}]}})").value();
    EXPECT_EQ(read.buildingInfo.Count(), MainCityData().buildingInfo.Count());
    EXPECT_EQ(read.buildingInfo.At(BuildingType::MainBuilding).level, 3);
    EXPECT_EQ(read.buildingInfo.At(BuildingType::WallTop).level, 2);
    EXPECT_EQ(read.buildingInfo.At(BuildingType::GoldStorage).level, 0);
    EXPECT_EQ(read.buildingInfo.At(BuildingType::WallBottom).level, 1);
}

TEST(SavedRecords, KeepWhatCannotBeRead)
{
    TestServices services;
    // The count lives in the lambda, so each call expects the next free suffix. The raw text is
    // taken first because SaveRecord puts a new record in its place.
    auto expectSetAside = [number = 0]() mutable {
        const std::string text = Stored("player");
        CaptureStderr();
        EXPECT_FALSE(LoadRecord<UserData>("player"));
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be read"));
        SaveRecord("player", UserData());
        EXPECT_EQ(Stored("player", ".unreadable-" + std::to_string(++number)), text);
    };

    // The first is no Base64 at all. The second decodes to three bytes, which is no whole cipher
    // block.
    for (const char* raw : {"not Base64", "AAAA"}) {
        Services::Prefs().SetString(Crypto::Md5Hex("player"), raw);
        expectSetAside();
    }
    // These decipher well but fail as JSON: one lacks its closing brace, the other has text where
    // a number belongs.
    for (const char* json : {R"({"gold":1)", R"({"gold":"much"})"}) {
        CryptoPrefs::SetString("player", json);
        expectSetAside();
    }
    // The record that the previous call saved is intact, but it was enciphered with the former key
    // and cannot be read with this one.
    services.Restart("[saves]\nkey = " + std::string(32, 'K'));
    expectSetAside();

    // Neither a number nor an empty text is a record, nor an absent one.
    Services::Prefs().SetString(Crypto::Md5Hex("player"), "");
    expectSetAside();
    Services::Prefs().DeleteKey(Crypto::Md5Hex("player"));
    // The six calls above used up the suffixes 1 to 6, so this number is set aside as 7, still as
    // a number.
    Services::Prefs().SetInt(Crypto::Md5Hex("player"), 42);
    CaptureStderr();
    EXPECT_FALSE(LoadRecord<UserData>("player"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be read"));
    SaveRecord("player", UserData());
    EXPECT_EQ(Services::Prefs().GetInt(Crypto::Md5Hex("player") + ".unreadable-7"), 42);
}

TEST(SavedRecords, KeepARecordThatWasRepairedAndStoreItRepaired)
{
    TestServices services;
    LoadShippedTables();
    CryptoPrefs::SetString("player", R"({"gold": -5})");
    const std::string stored = Stored("player");
    CaptureStderr();
    EXPECT_EQ(LoadRecord<UserData>("player")->gold, 0);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("A saved record was repaired: gold was -5, is now 0"));
    EXPECT_EQ(Stored("player", ".repaired-1"), stored);
    // Nothing was saved explicitly, so the load itself has put the repaired record in place.
    EXPECT_EQ(FromJsonText<UserData>(CryptoPrefs::GetString("player"))->gold, 0);

    // A volume of 9 could be repaired, but the unreadable one beside it makes the whole record
    // count as unreadable. Without it, 9 comes down to 1, and the repaired copies count from 1 on
    // their own.
    Services::Prefs().SetString("setup", R"({"musicVolume": 9, "soundVolume": "loud"})");
    EXPECT_EQ(LoadPlainRecord<SetupData>("setup"), std::nullopt);
    EXPECT_EQ(Services::Prefs().GetString("setup.unreadable-1"), R"({"musicVolume": 9, "soundVolume": "loud"})");
    Services::Prefs().SetString("setup", R"({"musicVolume": 9})");
    EXPECT_EQ(LoadPlainRecord<SetupData>("setup")->musicVolume, 1);
    EXPECT_EQ(Services::Prefs().GetString("setup.repaired-1"), R"({"musicVolume": 9})");
}

} // namespace
