/*
 * Turns the script driver on itself: scripts that must fail are played against a scene of widgets,
 * and the message of the failure is compared with the reason expected. Further tests cover a
 * button moved off the screen, faults that reach the log while a script runs, and prepared saves
 * that are applied one over another.
 */
#include "device/DeviceInfo.h"
#include "device/Services.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/data/SavedRecords.h"
#include "game/data/UserData.h"
#include "play/Saves.h"
#include "play/Sight.h"
#include "support/LogSpy.h"
#include "support/WholeGameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// A driver that passes what it should fail makes every script worthless.
class PlaytestTest : public WholeGameTest {
protected:
    PlaytestTest() { Play("scene Fixtures/widgets"); }

    // Gives the message of the Error that the lines end in, or an empty text when they pass. As no
    // expected reason is empty, a script that wrongly passes fails its comparison. Other kinds of
    // exception are not caught here.
    std::string FailureOf(const std::string& lines)
    {
        try {
            Play(lines);
            return "";
        } catch (const Error& failure) {
            return failure.what();
        }
    }
};

TEST_F(PlaytestTest, ALineThatDoesNotHoldFailsAndSaysWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\n# note\ntap nobody", "script:3: tap nobody\n  nothing in the scene is called nobody"},
        {"tap \"text=Row 20\"", "is not visible"},
        {"tap wall\ntap switch", "switch is covered by screen/DropdownList"},
        {"expect hidden switch", "switch is visible"},
        {"expect not visible switch", "switch is visible"},
        {"expect text wall Stone", "text of wall is \"Wood\""},
        {"expect count cell > 7", "count of cell is \"7\""},
        {"expect text wall < 3", "not both numbers"},
        {"until value switch True within 1", "after 1 s, value of switch is \"False\""},
        {"expect not gold 5", "User"},
        {"expect luck 5", "luck is none of"},
        {"tap switch twice", "\"twice\" is a word too many"},
        {"wait soon", "must be a number"},
        {"skip 5", "90s"},
        {"dance", "no such verb"},
        {"include absent.play", "cannot be read"},
    };
    for (const auto& [lines, reason] : cases) {
        EXPECT_THAT(FailureOf(lines), HasSubstr(reason)) << lines;
        // Restarts after each failure, since a script may have tapped something before the line
        // that stopped it.
        Play("restart");
    }
}

TEST_F(PlaytestTest, AButtonOffTheScreenOrAFaultInTheLogFails)
{
    RunFrames();
    const Ref<Node> button = Sight::Find("dismiss").at(0);
    button->SetPosition({-20, 300});
    EXPECT_THAT(FailureOf("tap dismiss"), HasSubstr("is off the screen"));

    driver.failsOnLoggedFaults = true;
    const LogSpy exceptions(LogType::Exception);
    const LogSpy missing(LogType::Missing);
    // The delay of 1 runs out within the wait of 2, so the error is thrown while the script is
    // being played and must end it.
    Tweens::Delay(button, 1, [] { throw Error("broken"); });
    EXPECT_THAT(FailureOf("wait 2"), HasSubstr("exception: broken"));
    Tweens::Delay(button, 1, [] { Log::Missing("a text"); });
    EXPECT_THAT(FailureOf("wait 2"), HasSubstr("missing: a text"));
}

TEST_F(PlaytestTest, PreparedSavesAddUpAndAMisspeltMemberIsRefused)
{
    // Overwrites the same save file on each call but applies it to the same data folder, so only
    // the folder carries anything from one call to the next.
    const auto apply = [&](const std::string& members) {
        Files::Write(folder / "save.json", R"({"enciphered": {"{player}": {)" + members + "}}}");
        ApplySave(folder / "save.json", folder.Path());
    };
    apply(R"("gold": 5, "wood": 6)");
    apply(R"("gold": 7)");
    EXPECT_THROW(apply(R"("glod": 8)"), Error);

    RunFrames();
    const UserData stored = LoadRecord<UserData>(Services::Device().UniqueId()).value();
    // The second save replaced the gold of 5 and left the wood of the first alone; the refused
    // third changed neither.
    EXPECT_EQ(stored.gold, 7);
    EXPECT_EQ(stored.wood, 6);
}

} // namespace
