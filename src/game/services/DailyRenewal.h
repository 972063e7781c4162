#pragma once

#include <cstdint>

// The day of the shop's goods and of the video rewards, which begins at 02:00 on the local clock.
namespace DailyRenewal {

constexpr int kHour = 2;

// When `refreshTime` has come, moves it on to tomorrow and answers true.
bool TryRenew(std::int64_t& refreshTime);
// Negative once the time has passed.
std::int64_t SecondsUntil(std::int64_t time);

} // namespace DailyRenewal
