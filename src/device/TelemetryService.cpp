/*
 * Times a loading phase between a start and a stop call, paired by a handle, writes the result to
 * the journal and then announces it through the mailbox.
 */
#include "device/TelemetryService.h"

#include "device/Mailbox.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kRequestName = "loading_time";
}

int TelemetryService::StartRecordingLoadingTime(int loadingState, const std::string& annotation)
{
    if (!isStarted)
        return 0;
    // Incremented before use, so the first handle is 1.
    recordings[++lastHandle] = {loadingState, annotation, WallClock::UtcMs()};
    return lastHandle;
}

void TelemetryService::StopRecordingLoadingTime(int handle)
{
    // Extracting removes the record, so a second stop, or one with handle 0, does nothing.
    const auto ended = recordings.extract(handle);
    if (!ended)
        return;
    const Recording& recording = ended.mapped();
    try {
        journal.Append(kRequestName, {{"state", recording.loadingState},
                                      {"annotation", recording.annotation},
                                      {"milliseconds", WallClock::UtcMs() - recording.startMs}});
        mailbox.Post([this] { onUploaded(kRequestName); });
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}
