#pragma once

#include "device/NotificationService.h"

// Shows notifications through the desktop's notification service. Where none runs, they go unseen.
class DesktopNotifier : public Notifier {
public:
    DesktopNotifier();
    ~DesktopNotifier() override;

    void Show(int id, const Notification& notification, const NotificationChannel& channel, Action onClicked) override;
    void Withdraw(int id) override;
    void Poll() override;

private:
    struct Bubble;

    std::map<int, std::unique_ptr<Bubble>> bubbles;
};
