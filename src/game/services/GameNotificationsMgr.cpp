/*
 * Sends reminders to the notification service and keeps their ids in a static list, saved as JSON
 * text. Reminders have to be scheduled before OnBackground, or their ids miss the saved text.
 */
#include "game/services/GameNotificationsMgr.h"

#include "device/JsonRecords.h"
#include "device/NotificationService.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "game/data/SavedRecords.h"

namespace {
constexpr const char* kIdsKey = "Ids";
}

const StaticReset GameNotificationsMgr::reset{Lifetime::Run, isInited, Ids};

void GameNotificationsMgr::Init()
{
    if (isInited)
        return;
    LoadIds();
    Services::Notifications().RegisterChannel(
        {channel_id, "Default Channel", "Generic notifications", NotificationChannel::kHighImportance});
    isInited = true;
    ClearAllNotification();
}

void GameNotificationsMgr::ScheduleNotification(const std::string& title, const std::string& text, float delaySeconds,
                                                int, const std::string& data)
{
    if (!isInited)
        return;
    // The sum is made in double, because a float cannot hold the clock's milliseconds exactly. A
    // delay of 90 seconds adds 90000.
    const int64_t fireTimeMs = Math::ToLong(static_cast<double>(WallClock::LocalMs()) + delaySeconds * 1000.0);
    Ids.push_back(Services::Notifications().Send({title, text, fireTimeMs, data}, channel_id));
}

void GameNotificationsMgr::OnBackground()
{
    SaveIds();
}

void GameNotificationsMgr::OnForeground()
{
    // On the first call Init cancels the loaded ids itself and the next line finds an empty list.
    // Later Init returns at once, and the next line does the work.
    Init();
    ClearAllNotification();
}

std::string GameNotificationsMgr::GetLastNotificationData()
{
    return Services::Notifications().TakeOpeningData();
}

void GameNotificationsMgr::LoadIds()
{
    Ids = LoadPlainRecord<std::vector<int>>(kIdsKey).value_or(std::vector<int>());
}

void GameNotificationsMgr::SaveIds()
{
    const std::string text = ToJsonText(Ids);
    Log::Debug("SaveIds " + text);
    Services::Prefs().SetString(kIdsKey, text);
}

void GameNotificationsMgr::ClearAllNotification()
{
    for (int id : Ids)
        Services::Notifications().Cancel(id);
    // Empties the list in memory; the saved text stays until SaveIds writes it again.
    Ids.clear();
}
