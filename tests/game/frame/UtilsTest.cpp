/*
 * Pins down the exact output of the helpers for amounts, durations, dates, colours and row
 * positions. The plain tests call the helpers directly, while the localized durations run on
 * GameTest, since they need the game's texts and switch the language. The date test puts a virtual
 * wall clock in place, so its results do not depend on the machine's time or zone.
 */
#include "game/frame/Utils.h"

#include "engine/core/Clock.h"
#include "game/frame/Localization.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using Cases = std::initializer_list<std::pair<std::int64_t, const char*>>;

// Amounts below 10000, negative ones included, are written in full. Larger ones are cut, not
// rounded, to one decimal: 999999 stays "999.9K" and does not become "1000K", and a zero decimal
// is dropped, as in "10K".
TEST(Utils, ShortensAmounts)
{
    for (const auto& [value, text] : Cases{{-50000, "-50000"},
                                           {9999, "9999"},
                                           {10000, "10K"},
                                           {12345, "12.3K"},
                                           {999999, "999.9K"},
                                           {1500000, "1.5M"},
                                           {1200000000, "1.2B"},
                                           {Utils::TValue - 1, "999.9B"},
                                           {Utils::TValue, "1T"}})
        EXPECT_EQ(Utils::FormatUnit(value), text);
}

// From a day upwards the seconds are left out: 90061 is one day, one hour, one minute and one
// second, written "1d:01:01".
TEST(Utils, WritesDurations)
{
    for (const auto& [seconds, text] :
         Cases{{59, "00:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {90061, "1d:01:01"}})
        EXPECT_EQ(Utils::FormatTime(seconds), text);
    EXPECT_EQ(Utils::FormatTime(59, true), "00:00:59");
    // The short form names the largest unit and the one right below it, if that is not zero. So
    // 3659, one hour and 59 seconds, is "1h", and 89999, which lacks a second to 25 hours, is
    // "1d".
    for (const auto& [seconds, text] : Cases{{0, ""},
                                             {45, "45s"},
                                             {60, "1m"},
                                             {61, "1m1s"},
                                             {3659, "1h"},
                                             {3660, "1h1m"},
                                             {89999, "1d"},
                                             {90000, "1d1h"}})
        EXPECT_EQ(Utils::FormatTimeDayMinuteSecDesc(seconds), text);
}

using LocalizedDurations = GameTest;

// With the game's texts, each language writes durations in its own units; English keeps the short forms above.
TEST_F(LocalizedDurations, SpeakTheLanguagesOwnUnits)
{
    // 221471 seconds are 2 days, 13 hours, 31 minutes and 11 seconds; the 11 are dropped in both
    // languages.
    const struct {
        std::int64_t seconds;
        const char* english;
        const char* chinese;
    } left[]{{59, "00:59", "00:59"}, {3600, "01:00:00", "01:00:00"}, {221471, "2d:13:31", "2天13小时31分"}},
        spans[]{{0, "", ""},           {45, "45s", "45秒"},          {60, "1m", "1分钟"},  {61, "1m1s", "1分1秒"},
                {3659, "1h", "1小时"}, {3660, "1h1m", "1小时1分钟"}, {89999, "1d", "1天"}, {90000, "1d1h", "1天1小时"}};
    for (const char* language : {"en", "cn"}) {
        Localization::SwitchLanguage(language);
        // The string_view makes this compare the characters; two plain pointers would be compared
        // by address.
        const bool isEnglish = language == std::string_view("en");
        for (const auto& [seconds, english, chinese] : left)
            EXPECT_EQ(Utils::FormatTime(seconds), isEnglish ? english : chinese);
        for (const auto& [seconds, english, chinese] : spans)
            EXPECT_EQ(Utils::FormatTimeDayMinuteSecDesc(seconds), isEnglish ? english : chinese);
        EXPECT_EQ(Utils::FormatTimeMinuteSecDesc(90), isEnglish ? "1m30s" : "1分30秒");
    }
}

TEST(Utils, DaysFollowTheLocalClock)
{
    constexpr std::int64_t kHourMs = 3'600'000;
    const std::int64_t utc = Utils::DateToTicks(LocalDate{2024, 12, 30, 22, 30, 0, 400});
    // At eight hours ahead of UTC, 22:30 on 30 December is already 06:30 on the 31st, so a mix-up
    // of UTC and local time shows in the day as well as in the hour.
    WallClock::UseVirtual(utc, 8 * kHourMs);

    const LocalDate now = Utils::TicksToDate(Utils::GetSystemTimeMS());
    EXPECT_EQ(now, (LocalDate{2024, 12, 31, 6, 30, 0, 400}));
    EXPECT_EQ(Utils::ConvertDateTimeToLong(now), utc / 1000);
    EXPECT_EQ(Utils::GetDayOfYear(), 366);
    // From 06:30 to midnight is 17.5 hours, written as 35 halves to stay in integers; the 400
    // milliseconds are not counted.
    EXPECT_EQ(Utils::GetTimeLeftTodayTimeMS(), 35 * kHourMs / 2);
    EXPECT_EQ(Utils::TicksToDate(Utils::GetDataRefreshTimeMS(2)), (LocalDate{2025, 1, 1, 2}));
}

TEST(Utils, ReadsColoursAndPlacesRows)
{
    // The last two digits are the alpha, 0x80 being 128 of 255. Without them the colour is opaque,
    // and both "#" and "0x" are accepted as prefixes.
    EXPECT_EQ(Utils::HexToColor("#ff000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Utils::HexToColor("0x00ff00"), Color::Green());
    const float rowOfFour[]{-10, -5, 5, 10};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Utils::GetFitrerPos(4, i, 10), rowOfFour[i]);
    EXPECT_EQ(Utils::GetFitrerPos(3, 0, 10), -10);
}

} // namespace
