#pragma once

#include <string>

#include "device/Journal.h"
#include "engine/core/Callback.h"

class Mailbox;

// The game services' achievements. On the desktop a report is a line in a journal.
class AchievementService {
public:
    AchievementService(std::string journalPath, Mailbox& mailbox) : journal(std::move(journalPath)), mailbox(mailbox) {}

    // `onResult` is told on a later frame whether the report was taken.
    void ReportProgress(const std::string& id, double percent, Callback<bool> onResult);

private:
    Journal journal;
    Mailbox& mailbox;
};
