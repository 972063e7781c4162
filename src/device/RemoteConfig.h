#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

class HttpClient;
class Mailbox;
class Preferences;

// Values that the makers change without a new build. They are fetched as one JSON object from `address`; with no
// address the answer is made up here, and its season is the current quarter of the year. Fetched values count once
// they are activated, and are kept for later runs.
//
// Each step calls `onDone` on a later frame, whether or not it succeeded.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    RemoteConfig(std::string address, Preferences& preferences, HttpClient& http, Mailbox& mailbox);

    void SetDefaults(Values values) { defaults = std::move(values); }
    void SetFetchTimeout(int milliseconds) { timeoutMs = milliseconds; }

    // Loads the values that were activated in an earlier run.
    void EnsureInitialized(Action onDone);
    // Always asks anew: nothing is cached.
    void Fetch(Action onDone);
    void Activate(Action onDone);

    // The active value, else the default, else the empty text.
    std::string GetString(const std::string& key) const;

private:
    std::string address;
    Preferences& preferences;
    HttpClient& http;
    Mailbox& mailbox;
    int timeoutMs = 0;
    Values defaults;
    Values active;
    std::optional<std::string> fetchedDocument;
};
