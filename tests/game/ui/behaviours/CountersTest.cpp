/*
 * Drives a countdown with ticks of a fixed length and a rolling number with frames, and compares
 * the texts and callbacks they give.
 */
#include "engine/ui/Text.h"
#include "game/ui/behaviours/BhvCountDown.h"
#include "game/ui/behaviours/BhvScrollNumber.h"
#include "support/UiTest.h"

namespace {

using CountersTest = UiTest;

TEST_F(CountersTest, ACountDownCarriesPartsOfSecondsAndFinishesOnce)
{
    Build(R"(<text name="time"><BhvCountDown textTime="." prefix="in "/></text>)");
    const auto countDown = At<BhvCountDown>("time");
    std::string calls;
    countDown->SetPerSecondCallback([&] { calls += 's'; });
    countDown->SetCountDownFinish([&] { calls += '!'; });
    countDown->Init(3, "done");
    for (int i = 0; i < 12; ++i) {
        calls += '.';
        countDown->Tick(0.375f);
    }
    // Ticks of 0.375 pass 1 s at the third (1.125) and 2 s at the sixth (2.25), and reach 3 s
    // exactly at the eighth, so the last second takes only two ticks. The four after it call
    // nothing.
    EXPECT_EQ(calls, "...s...s..s!....");
    EXPECT_EQ(At<Text>("time")->GetText(), "in 00:00");

    countDown->Init(0, "done");
    EXPECT_EQ(At<Text>("time")->GetText(), "done");
}

TEST_F(CountersTest, ANumberRollsSlowlyAtFirstAndAValueSetAtOnceStopsTheRoll)
{
    Build(R"(<text name="gold"><BhvScrollNumber _textNumber="." _strSuffix="/9"/></text>)");
    const auto counter = At<BhvScrollNumber>("gold");
    counter->SetInfo(100, false);
    counter->ScrollTo(1100, 1, false);
    RunFrames(15);
    // 225 is an eighth of the way from 100 to 1100.
    EXPECT_EQ(At<Text>("gold")->GetText(), "225/9");

    counter->ScrollTo(12345, 0, true);
    RunFrames(30);
    // A duration of 0 ends the roll that was still under way, and 30 frames later its values have
    // not come back.
    EXPECT_EQ(At<Text>("gold")->GetText(), "12.3K/9");
}

} // namespace
