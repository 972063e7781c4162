/*
 * Appends each report to the journal and posts the outcome; a failed write is logged and reported
 * as false, not thrown.
 */
#include "device/AchievementService.h"

#include "device/Mailbox.h"
#include "engine/core/Log.h"

void AchievementService::ReportProgress(const std::string& id, double percent, Callback<bool> onResult)
{
    bool isTaken = true;
    try {
        journal.Append("progress", {{"id", id}, {"percent", percent}});
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        isTaken = false;
    }
    mailbox.Post([=] { onResult(isTaken); });
}
