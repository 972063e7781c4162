#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"

struct NotificationChannel {
    static constexpr int kHighImportance = 4;

    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    int64_t fireTimeMs = 0; // On the local clock.
    std::string data;       // Handed back when the notification opens the app.
};

// Puts a due notification before the player.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void Show(int id, const Notification& notification, const NotificationChannel& channel,
                      Action onClicked) = 0;
    virtual void Withdraw(int id) = 0;
    virtual void Poll() {}
};

// Local notifications. The schedule lasts as long as the game runs, and what falls due while the game is in the
// background is shown.
class NotificationService {
public:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    // With none, due notifications are dropped unseen.
    void SetNotifier(std::unique_ptr<Notifier> newNotifier) { notifier = std::move(newNotifier); }

    void RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }
    // Answers the notification's id. The channel must be registered.
    int Send(Notification notification, const std::string& channelId);
    // Also takes it off the screen. An unknown id is ignored.
    void Cancel(int id);
    const std::map<int, Scheduled>& Schedule() const { return schedule; }

    // The data of the notification that the player clicked, given out once; else the empty text.
    std::string TakeOpeningData() { return std::exchange(openingData, {}); }

    void SetInBackground(bool inBackground) { isInBackground = inBackground; }
    void Poll();

    // Called when the player clicks a notification, for the app to bring its window back.
    Action onOpened;

private:
    void Show(int id, const Scheduled& due);

    std::unique_ptr<Notifier> notifier;
    std::map<std::string, NotificationChannel> channels;
    std::map<int, Scheduled> schedule;
    int lastId = 0;
    bool isInBackground = false;
    std::string openingData;
};
