/*
 * Appends achievement progress to a journal and posts the outcome to the mailbox; a failed write
 * is logged and answered with false, not thrown.
 */
#include "platform/AchievementService.h"

#include "engine/core/Log.h"
#include "platform/Mailbox.h"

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
