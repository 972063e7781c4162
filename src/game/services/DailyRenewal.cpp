/*
 * Tests a stored refresh time against the system clock, in milliseconds.
 */
#include "game/services/DailyRenewal.h"

#include "game/frame/Utils.h"

bool DailyRenewal::TryRenew(std::int64_t& refreshTime)
{
    if (Utils::GetSystemTimeMS() < refreshTime)
        return false;
    refreshTime = Utils::GetDataRefreshTimeMS(kHour);
    return true;
}

std::int64_t DailyRenewal::SecondsUntil(std::int64_t time)
{
    // Cuts toward zero: 2500 ms left gives 2.
    return (time - Utils::GetSystemTimeMS()) / 1000;
}
