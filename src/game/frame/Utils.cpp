/*
 * Gives the game its calendar arithmetic, its texts for numbers and durations, and some helpers
 * for nodes, colours and layout. A moment is a count of milliseconds since 1970 on the local
 * clock, kept in a chrono type that knows no time zone, so whole days begin at local midnight.
 * ConvertDateTimeToLong is the one that takes the UTC offset off, and it gives seconds. The
 * duration texts take seconds and get their unit words from Localization.
 */
#include "game/frame/Utils.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/ui/UIManager.h"

#include <chrono>

namespace {

using namespace std::chrono;
using Stamp = sys_time<milliseconds>;

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

// A duration's words come from the language, which may put its units after the numbers in its own way. Without the
// texts, the short English forms.
std::string TimePattern(const char* key, const char* fallback)
{
    // Existence is asked first because Get answers an absent text with the key itself, which would
    // then be used as the pattern.
    return Localization::Exists(key) ? Localization::Get(key) : fallback;
}

Stamp Now()
{
    return Stamp(milliseconds(Utils::GetSystemTimeMS()));
}

std::string TenthsText(std::int64_t tenths, const std::string& suffix)
{
    // Expects a value already cut to whole tenths: 123 stands for 12.3.
    return ToText(static_cast<double>(tenths) / 10) + suffix;
}

} // namespace

std::int64_t Utils::GetSystemTimeMS()
{
    return WallClock::LocalMs();
}

std::int64_t Utils::DateToTicks(std::optional<LocalDate> given)
{
    // Without a date, the year is 1990 and the other parts are LocalDate's own defaults.
    const LocalDate date = given.value_or(LocalDate{1990});
    // A day past the end of its month rolls over: 31 February 2023 counts as 3 March.
    const Stamp stamp = sys_days(year(date.year) / date.month / date.day) + hours(date.hour) + minutes(date.minute) +
                        seconds(date.second) + milliseconds(date.millisecond);
    return stamp.time_since_epoch().count();
}

LocalDate Utils::TicksToDate(std::int64_t ticks)
{
    const Stamp stamp{milliseconds(ticks)};
    // Rounding down, not towards zero, keeps the time of day positive before 1970 as well: -1
    // gives 1969-12-31 23:59:59.999.
    const year_month_day date(floor<days>(stamp));
    const auto ms = static_cast<int>((stamp - floor<days>(stamp)).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            ms / 1000 / kHour,
            ms / 1000 % kHour / kMinute,
            ms / 1000 % kMinute,
            ms % 1000};
}

std::int64_t Utils::GetDataRefreshTimeMS(int leftHour)
{
    // Takes the hour on the next calendar day, even if that hour is still to come today: at 03:00
    // with leftHour 5, the stamp lies 26 hours ahead.
    const std::int64_t stamp = Stamp(floor<days>(Now()) + days(1) + hours(leftHour)).time_since_epoch().count();
    const LocalDate date = TicksToDate(stamp);
    Log::Debug(Format("{0}-{1:D2}-{2:D2} {3:D2}:00", date.year, date.month, date.day, date.hour));
    return stamp;
}

std::int64_t Utils::GetTimeLeftTodayTimeMS()
{
    const Stamp now = Now();
    // Now is cut to the whole second, so the result is a multiple of 1000 and never 0:
    // 23:59:59.400 gives 1000, and midnight gives the full 86,400,000.
    return milliseconds(floor<days>(now) + days(1) - floor<seconds>(now)).count();
}

int Utils::GetDayOfYear()
{
    const sys_days today = floor<days>(Now());
    // Counts from 1, so 1 January gives 1 and 31 December gives 365 or 366.
    return static_cast<int>((today - sys_days(year_month_day(today).year() / January / 1)).count()) + 1;
}

std::int64_t Utils::ConvertDateTimeToLong(const LocalDate& date)
{
    // Local time less the offset is UTC. With an offset of 28,800,000, 08:00 on 1 January 1970
    // gives 0.
    return (DateToTicks(date) - WallClock::UtcOffsetMs()) / 1000;
}

bool Utils::IsOneDay(std::int64_t time1, std::int64_t time2)
{
    constexpr std::int64_t kUnitsPerDay = std::int64_t{kDay} * 10'000'000;
    const std::int64_t wholeDays = (time1 - time2) / kUnitsPerDay;
    if (wholeDays < 2)
        return false;
    Log::Debug("Days: " + ToText(wholeDays));
    return true;
}

// Scaled in whole numbers: in floats, 1,200,000,000 would show as "1.1B".
std::string Utils::FormatUnit(std::int64_t value)
{
    // Negative values end here too, and are written out in full however large they are.
    if (value < 10 * KValue)
        return ToText(value);
    // The largest unit has to come first, since the first one that fits is taken.
    for (const auto& [unit, suffix] : {std::pair{TValue, "T"}, {BValue, "B"}, {MValue, "M"}}) {
        // Dividing by a tenth of the unit leaves whole tenths and drops the rest: 1,290,000,000
        // gives 12, and so "1.2B".
        if (value >= unit)
            return TenthsText(value / (unit / 10), suffix);
    }
    return TenthsText(value / (KValue / 10), "K");
}

std::string Utils::Unit(float value, const std::string& suffix)
{
    return TenthsText(Math::ToLong(value * 10), suffix);
}

std::string Utils::FormatTime(std::int64_t seconds, bool showHour)
{
    const int s = Math::ToInt(static_cast<double>(seconds));
    // From one day on the seconds are left out: 90,061 gives "1d:01:01" with the fallback pattern.
    if (s >= kDay)
        return Format(TimePattern("common_time_days", "{0:D1}d:{1:D2}:{2:D2}"), s / kDay, s % kDay / kHour,
                      s % kHour / kMinute);
    // Under an hour, showHour decides: 3599 gives "59:59" without it and "00:59:59" with it.
    if (s < kHour && !showHour)
        return Format("{0:D2}:{1:D2}", s / kMinute, s % kMinute);
    return Format("{0:D2}:{1:D2}:{2:D2}", s / kHour, s % kHour / kMinute, s % kMinute);
}

std::string Utils::FormatTimeMinuteSecDesc(std::int64_t s)
{
    // The minutes are written even when they are 0, while seconds of 0 are left out: 45 gives both
    // numbers, 120 only the 2.
    const std::string text = ToText(s / kMinute) + Localization::Get("common_descTime_1");
    return s % kMinute <= 0 ? text : text + ToText(s % kMinute) + Localization::Get("common_descTime_2");
}

std::string Utils::FormatTimeDayMinuteSecDesc(std::int64_t s)
{
    // Writes the larger unit, and the smaller one only if it is not 0. Anything finer is dropped:
    // with the fallbacks, 90,000 gives "1d1h", but 86,460 gives "1d".
    const auto two = [](const char* both, const char* bothDefault, const char* one, const char* oneDefault,
                        std::int64_t large, std::int64_t small) {
        return small > 0 ? Format(TimePattern(both, bothDefault), large, small)
                         : Format(TimePattern(one, oneDefault), large);
    };
    if (s >= kDay)
        return two("common_time_dh", "{0:D1}d{1:D1}h", "common_time_d", "{0:D1}d", s / kDay, s % kDay / kHour);
    if (s >= kHour)
        return two("common_time_hm", "{0:D1}h{1:D1}m", "common_time_h", "{0:D1}h", s / kHour, s % kHour / kMinute);
    if (s >= kMinute)
        return two("common_time_ms", "{0:D1}m{1:D1}s", "common_time_m", "{0:D1}m", s / kMinute, s % kMinute);
    // Zero or less gives an empty text, not "0s".
    return s > 0 ? Format(TimePattern("common_time_s", "{0:D1}s"), s) : "";
}

void Utils::HideChildren(Ref<Node> parent)
{
    if (!parent)
        return;
    for (const Ref<Node>& child : parent->Children())
        child->SetActive(false);
}

Vec2 Utils::ScreenPointToLocalPointInRectangle(Ref<Node> node, Ref<Node> rect)
{
    // What is converted is the node's own position, into the space of rect or, without one, of the
    // canvas.
    return (rect ? rect : Game::uiMgr->canvasRect)->WorldToLocal(node->Position());
}

Color Utils::HexToColor(std::string_view hex)
{
    // Eight digits are passed on whole; any other length is cut to the first six, so a seventh
    // digit is lost. What cannot be read is logged and comes out white.
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    const std::optional<Color> color = Color::FromHex(digits.size() == 8 ? digits : digits.substr(0, 6));
    if (!color)
        Log::Error("not a colour: " + std::string(hex));
    return color.value_or(Color::White());
}

// Offsets are measured from the middle of the row. An odd count has an item at 0: three at spacing
// 100 lie at -100, 0 and 100. An even count has none there: two lie at -50 and 50.
float Utils::GetFitrerPos(int maxCount, int idx, float spacing)
{
    if (maxCount == 1)
        return 0;
    const int fromMiddle = idx - maxCount / 2;
    if (maxCount % 2 != 0)
        return static_cast<float>(fromMiddle) * spacing;
    return static_cast<float>(fromMiddle + (fromMiddle >= 0 ? 1 : 0)) * spacing * 0.5f;
}

std::string Utils::ReplaceSpace(std::string_view text)
{
    // Each space becomes a dot with zero alpha, which takes up room but is not seen. The component
    // that shows the result has to read colour tags, or the tags themselves appear.
    return ReplaceAll(text, " ", "<color=#00000000>.</color>");
}
