/*
 * Shows notifications through libnotify and keeps one Bubble per id for as long as it may be
 * clicked. A click travels in two steps, both within Poll: the GLib main context runs OnAction,
 * which only sets a flag, and the loop after it calls the action. Without regular calls of Poll no
 * click is answered.
 */
#include "device/DesktopNotifier.h"

#include <libnotify/notify.h>

#include "engine/core/Log.h"

// Owns one reference to the notification. libnotify holds the bubble's address for OnAction, so a
// bubble must not move, and lives behind a unique_ptr.
struct DesktopNotifier::Bubble {
    ~Bubble()
    {
        if (isShown)
            notify_notification_close(handle, nullptr);
        g_object_unref(handle);
    }

    static void OnAction(NotifyNotification*, char*, gpointer bubble)
    {
        static_cast<Bubble*>(bubble)->isClicked = true;
    }

    NotifyNotification* handle = nullptr;
    Action onClicked;
    bool isShown = false;
    bool isClicked = false;
};

DesktopNotifier::DesktopNotifier() = default;

DesktopNotifier::~DesktopNotifier()
{
    // Before notify_uninit, since destroying a bubble closes its notification through the library.
    bubbles.clear();
    if (notify_is_initted())
        notify_uninit();
}

void DesktopNotifier::Show(int id, const Notification& notification, const NotificationChannel& channel,
                           Action onClicked)
{
    // Initialised on first use; after a failure the next Show tries again.
    if (!notify_is_initted() && !notify_init("Vantreles"))
        return;

    auto bubble = std::make_unique<Bubble>();
    bubble->handle = notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
    bubble->onClicked = std::move(onClicked);
    // The desktop's highest urgency is for alarms.
    const bool isImportant = channel.importance >= NotificationChannel::kHighImportance;
    notify_notification_set_urgency(bubble->handle, isImportant ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
    notify_notification_add_action(bubble->handle, "default", notification.title.c_str(), Bubble::OnAction,
                                   bubble.get(), nullptr);

    GError* error = nullptr;
    bubble->isShown = notify_notification_show(bubble->handle, &error);
    // An earlier bubble with this id is closed by being replaced. If showing fails, that one stays
    // and the new one is dropped.
    if (bubble->isShown)
        bubbles[id] = std::move(bubble);
    else if (error)
        Log::Warning(std::string("a notification cannot be shown: ") + error->message);
    g_clear_error(&error);
}

void DesktopNotifier::Withdraw(int id)
{
    bubbles.erase(id);
}

void DesktopNotifier::Poll()
{
    if (bubbles.empty())
        return;
    // FALSE keeps this from blocking: it handles what is pending and ends.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    // A click is answered out here, since the answer may withdraw the bubble.
    for (const auto& [id, bubble] : bubbles) {
        // The flag is cleared first, so a click counts once. Returning leaves a map that the
        // action may have changed; another clicked bubble keeps its flag for the next Poll.
        if (std::exchange(bubble->isClicked, false))
            return bubble->onClicked();
    }
}
