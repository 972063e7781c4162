#include "game/frame/Loading.h"

#include <gmock/gmock.h>

#include "device/Crypto.h"
#include "device/Preferences.h"
#include "game/data/SavedRecords.h"
#include "game/data/UserData.h"
#include "support/TestServices.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// The loading screen looks at the stored record before the game loads it: a record that cannot be read is still set
// aside, and told of, once, when the game loads it.
TEST(Loading, ReadsTheStoredGroupWithoutChangingTheStore)
{
    TestServices services;
    EXPECT_EQ(Loading::StoredStageGroup("player"), 1);
    UserData far;
    far.stageGroup = 4;
    SaveRecord("player", far);
    EXPECT_EQ(Loading::StoredStageGroup("player"), 4);

    const std::string hash = Crypto::Md5Hex("player");
    for (const char* raw : {"not Base64", "AAAA", ""}) {
        Services::Prefs().SetString(hash, raw);
        CaptureStderr();
        EXPECT_EQ(Loading::StoredStageGroup("player"), 1) << raw;
        EXPECT_THAT(GetCapturedStderr(), IsEmpty()) << raw;
        EXPECT_EQ(Services::Prefs().GetString(hash), raw);
        EXPECT_FALSE(Services::Prefs().HasKey(hash + ".unreadable-1"));

        CaptureStderr();
        EXPECT_FALSE(LoadRecord<UserData>("player"));
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be read"));
        EXPECT_EQ(Services::Prefs().GetString(hash + ".unreadable-1"), raw);
        Services::Prefs().DeleteKey(hash + ".unreadable-1");
    }
}

} // namespace
