#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/Overlays.h"
#include "device/Services.h"
#include "support/TempFolder.h"

// Keeps the callbacks of the video or purchase sheet on show, for the test to answer in the player's place.
struct ScriptedOverlays : Overlays {
    bool ShowVideo(float seconds, Action onWatched, Action onClosed) override;
    bool ShowPurchase(const Product& product, Callback<bool> onAnswer) override;

    bool canShow = true;
    Action watchVideo;
    Action closeVideo;
    Callback<bool> answerPurchase;
};

// Headless services over a data folder of the test's own.
class TestServices {
public:
    // `settings` is the text of the folder's settings.ini.
    explicit TestServices(const std::string& settings = "");

    // Stops them and starts them again on the same folder, with these settings.
    void Restart(const std::string& settings = "");
    // Calls `step`, which polls by default, until the condition holds. Throws when that takes many real seconds.
    void PollUntil(const std::function<bool()>& isDone, const std::function<void()>& step = nullptr);

    // The lines of a journal ("events", "tracking", ...) that hold the text.
    std::vector<std::string> JournalLines(const std::string& journal, const std::string& text = "") const;

    Services* operator->() { return &*services; }

    TempFolder folder;
    ScriptedOverlays* overlays = nullptr;

private:
    std::optional<Services> services;
};
