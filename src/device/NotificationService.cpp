/*
 * Send queues a notification under a new id; Poll removes the due ones, first showing them if the
 * game is in the background and has a notifier.
 */
#include "device/NotificationService.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"

int NotificationService::Send(Notification notification, const std::string& channelId)
{
    if (!channels.contains(channelId))
        throw Error("the notification channel " + channelId + " is not registered");
    schedule[++lastId] = {std::move(notification), channelId};
    return lastId;
}

void NotificationService::Cancel(int id)
{
    schedule.erase(id);
    if (notifier)
        notifier->Withdraw(id);
}

void NotificationService::Poll()
{
    for (auto entry = schedule.begin(); entry != schedule.end();) {
        const auto& [id, scheduled] = *entry;
        const bool isDue = scheduled.notification.fireTimeMs <= WallClock::LocalMs();
        if (isDue && isInBackground && notifier)
            Show(id, scheduled);
        entry = isDue ? schedule.erase(entry) : std::next(entry);
    }
    if (notifier)
        notifier->Poll();
}

void NotificationService::Show(int id, const Scheduled& due)
{
    // The click keeps its own copy of the data, since Poll erases the entry after this call.
    notifier->Show(id, due.notification, channels.at(due.channelId), [this, data = due.notification.data] {
        // Set first, so that onOpened can already take the data.
        openingData = data;
        onOpened();
    });
}
