#pragma once

#include <map>
#include <string>

#include "device/Journal.h"
#include "engine/core/Callback.h"

class Mailbox;

// Records how long loading takes. On the desktop an upload is a line in a journal; one that fails is lost.
class TelemetryService {
public:
    TelemetryService(std::string journalPath, Mailbox& mailbox) : journal(std::move(journalPath)), mailbox(mailbox) {}

    // Nothing is recorded before this. False when the service runs already.
    bool Start() { return !std::exchange(isStarted, true); }
    // The callback gets the name of each upload's request.
    void SetUploadCallback(Callback<const std::string&> callback) { onUploaded = std::move(callback); }

    // Answers the handle that ends the record; 0 is never one.
    int StartRecordingLoadingTime(int loadingState, const std::string& annotation);
    void StopRecordingLoadingTime(int handle);

private:
    struct Recording {
        int loadingState;
        std::string annotation;
        int64_t startMs;
    };

    Journal journal;
    Mailbox& mailbox;
    bool isStarted = false;
    Callback<const std::string&> onUploaded;
    std::map<int, Recording> recordings;
    int lastHandle = 0;
};
