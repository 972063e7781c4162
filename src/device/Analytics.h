#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "device/Journal.h"

// The two analytics services. On the desktop each writes a journal in the data folder, and throws when it cannot.

// Takes events whose parameters are all texts. Its companion labels crash reports.
class EventService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    explicit EventService(std::string journalPath) : journal(std::move(journalPath)) {}

    void LogEvent(const std::string& name, const Parameters& parameters);
    void SetUserId(const std::string& id);
    void SetCrashReportUserId(const std::string& id);

private:
    Journal journal;
};

// Takes events with typed properties, and keeps properties of the user.
class TrackingService {
public:
    explicit TrackingService(std::string journalPath) : journal(std::move(journalPath)) {}

    // The service's form of a date and time: "2026-03-10 12:00:00.000".
    static std::string DateTime(int64_t localMs);

    void Start(const std::string& appId);
    // The journal notes the server, and goes on using the device's clock.
    void CalibrateTime(const std::string& server);
    void Login(const std::string& userId) { accountId = userId; }
    // Tracks "app_start" now, and from now on "app_end" and "app_start" as the app leaves and returns.
    void EnableAutoTrack();
    void SetInBackground(bool inBackground);

    // Both kinds go with every event. Its own properties hold over the dynamic ones, and those over the fixed ones.
    void SetSuperProperty(const std::string& name, Json value);
    void SetDynamicSuperProperties(std::function<Json::Object()> provider) { dynamicProperties = std::move(provider); }

    // The next event of that name carries the seconds from now as "duration".
    void TimeEvent(const std::string& name);
    void Track(const std::string& name, const Json::Object& properties = {});

    void UserSet(const std::string& property, const Json& value) { ChangeUser("user_set", property, value); }
    void UserSetOnce(const std::string& property, const Json& value) { ChangeUser("user_set_once", property, value); }
    void UserAdd(const std::string& property, const Json& amount) { ChangeUser("user_add", property, amount); }

private:
    void ChangeUser(const char* change, const std::string& property, const Json& value);

    Journal journal;
    std::string accountId;
    bool tracksAutomatically = false;
    Json::Object superProperties;
    std::function<Json::Object()> dynamicProperties;
    std::map<std::string, int64_t> timedSinceMs;
};
