/*
 * Plants broken records in a temporary store and checks that Records::Faults names each fault, in
 * order, and then reports none once the records are whole.
 */
#include "abuse/Records.h"

#include "device/DeviceInfo.h"
#include "device/Json.h"
#include "device/Services.h"
#include "game/data/CryptoPrefs.h"
#include "play/Saves.h"
#include "support/ShippedTables.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The checks after a kill would pass anything if they could not see what a torn write or a fault leaves.
TEST(RecordsTest, FindWhatAKillOrAFaultCouldLeave)
{
    const TempFolder folder;
    const std::optional<Json> save = Json::Parse(R"({"enciphered": {
        "{player}": {"gold": -5, "stageGroup": 3, "indexPos": 40,
                     "passStageInfo": {"keys": ["3_1", "4_1"], "values": [1, 1]}},
        "occupySaveKey": {"unlockedMaxLv": 103, "passLevelStarInfo": {"keys": [101], "values": [4]}}}})");
    // The save must be in the folder before the services open on it.
    ApplySave(*save, "the test's save", folder.Path());
    const Services services(folder.Path(), Services::Mode::Headless);
    LoadShippedTables();

    Records::Progress progress;
    const Records::Progress before{.stageGroup = 4, .castleLevel = 103, .castleStars = 3};
    // "3_1" and the missing ladder record give no fault. The castle mode doesn't fall back either:
    // its level stays 103 and its 4 stars exceed the earlier 3.
    EXPECT_THAT(Records::Faults(progress, &before),
                ElementsAre(HasSubstr("gold is -5"), HasSubstr("camp stands on island 40"),
                            HasSubstr("island 4_1 is passed before its group"), HasSubstr("level 101 has 4 stars"),
                            HasSubstr("group 4 fell back to 3")));

    // The closing brace is missing, as after a torn write. The castle record is untouched, so its
    // fault shows again.
    CryptoPrefs::SetString(Services::Device().UniqueId(), R"({"gold": 12)");
    EXPECT_THAT(Records::Faults(progress),
                ElementsAre(HasSubstr("the player's record cannot be read"), HasSubstr("level 101 has 4 stars")));

    // Fields left out take their defaults, which must pass as well.
    CryptoPrefs::SetString(Services::Device().UniqueId(), R"({"gold": 12})");
    CryptoPrefs::SetString("occupySaveKey", R"({})");
    EXPECT_THAT(Records::Faults(progress), IsEmpty());
}

} // namespace
