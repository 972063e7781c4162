#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

class Node;

// A date and a time of day on the local clock.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const LocalDate&) const = default;
};

// The clock, the texts of numbers and durations, and small layout helpers. A time stamp counts milliseconds since
// 1970-01-01 00:00 of the local clock; every saved time is one.
class Utils {
public:
    static constexpr std::int64_t KValue = 1'000;
    static constexpr std::int64_t MValue = 1'000'000;
    static constexpr std::int64_t BValue = 1'000'000'000;
    static constexpr std::int64_t TValue = 1'000'000'000'000;

    static std::int64_t GetSystemTimeMS();
    // No date stands for 1990-01-01.
    static std::int64_t DateToTicks(std::optional<LocalDate> date);
    static LocalDate TicksToDate(std::int64_t stamp);
    // So many hours after the coming midnight.
    static std::int64_t GetDataRefreshTimeMS(int leftHour);
    static std::int64_t GetTimeLeftTodayTimeMS();
    static int GetDayOfYear();
    // Unix seconds.
    static std::int64_t ConvertDateTimeToLong(const LocalDate& date);
    // Whether time1 is at least two whole days after time2, both in units of 100 ns.
    static bool IsOneDay(std::int64_t time1, std::int64_t time2);

    // "9999", "12.3K", "1.5M".
    static std::string FormatUnit(std::int64_t value);
    static std::string Unit(float value, const std::string& suffix);
    // "04:05", "03:04:05", "2d:03:04".
    static std::string FormatTime(std::int64_t seconds, bool showHour = false);
    // Minutes and seconds, with their localized words.
    static std::string FormatTimeMinuteSecDesc(std::int64_t seconds);
    // The two largest units: "1d1h", "5m30s".
    static std::string FormatTimeDayMinuteSecDesc(std::int64_t seconds);

    static void HideChildren(Ref<Node> parent);
    // Where a UI node stands within another; within the main canvas when none is given.
    static Vec2 ScreenPointToLocalPointInRectangle(Ref<Node> node, Ref<Node> rect = {});
    static Color HexToColor(std::string_view hex);
    // The x of an item in a centred row.
    static float GetFitrerPos(int maxCount, int idx, float spacing);
    // Keeps a text from breaking at its spaces.
    static std::string ReplaceSpace(std::string_view text);
};
