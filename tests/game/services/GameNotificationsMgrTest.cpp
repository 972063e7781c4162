/*
 * Checks that notifications enter the device's schedule when the game goes to the background and
 * leave it on return, or at the Init of the next run if the game never returned.
 */
#include "game/services/GameNotificationsMgr.h"

#include <gtest/gtest.h>

#include "device/NotificationService.h"
#include "device/Preferences.h"
#include "engine/core/Clock.h"
#include "engine/core/Statics.h"
#include "support/TestServices.h"

namespace {

class GameNotifications : public testing::Test {
protected:
    static void GoToBackground()
    {
        GameNotificationsMgr::ScheduleNotification("title", "hero", 1.5f, 0, "HeroRevive");
        GameNotificationsMgr::ScheduleNotification("title", "days", 259200, 0, "72hours");
        GameNotificationsMgr::OnBackground();
    }

    TestServices services;
    const std::map<int, NotificationService::Scheduled>& schedule = Services::Notifications().Schedule();
};

TEST_F(GameNotifications, AreScheduledOnlyAfterInitAndCancelledOnReturn)
{
    GoToBackground();
    EXPECT_TRUE(schedule.empty());

    GameNotificationsMgr::OnForeground();
    GoToBackground();
    // Only two ids: the requests made before the first OnForeground were dropped, not kept for
    // later.
    EXPECT_EQ(Services::Prefs().GetString("Ids"), "[1,2]");
    // Delays are given in seconds and fire times in milliseconds, so 1.5 becomes 1500.
    EXPECT_EQ(schedule.at(1).notification.fireTimeMs - WallClock::LocalMs(), 1500);
    EXPECT_EQ(schedule.at(2).notification.fireTimeMs - WallClock::LocalMs(), 259200000);

    GameNotificationsMgr::OnForeground();
    EXPECT_TRUE(schedule.empty());
}

TEST_F(GameNotifications, OfAKilledRunAreCancelledByTheNextOne)
{
    // A list cut off in the middle must not keep Init from working.
    Services::Prefs().SetString("Ids", "[1,");
    GameNotificationsMgr::Init();
    GoToBackground();
    ASSERT_EQ(schedule.size(), 2u);

    // With the run's static state ended, the saved Ids are what the next Init can cancel by.
    StaticReset::End(Lifetime::Run);
    GameNotificationsMgr::Init();
    EXPECT_TRUE(schedule.empty());
}

} // namespace
