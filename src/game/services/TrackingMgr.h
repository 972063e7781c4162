#pragma once

#include <string>

#include "device/Json.h"

// Sends events with typed properties, and properties of the user, to the tracking service. Silent until Init; a
// failure is only logged.
//     TrackingMgr::LogEvent("unit_level_up", {{"id", id}, {"level", level}});
class TrackingMgr {
public:
    static void Init(const std::string& userId);
    // From now on every event carries the player's balances and progress.
    static void InitCommonProps();

    static void LogEvent(const std::string& name, const Json::Object& properties = {});
    static void LogEvent(const std::string& name, const std::string& key, const Json& value);
    // The next event of that name carries the time from now.
    static void timeEvent(const std::string& name);

    static void UserSet(const std::string& property, const Json& value);
    static void UserSetOnce(const std::string& property, const Json& value);
    static void UserAdd(const std::string& property, int amount);
    static void UserAdd(const std::string& property, float amount);

    static inline bool Inited = false;
};

// The properties that the tracking service asks for with each event.
class DynamicProp {
public:
    Json::Object GetDynamicSuperProperties() const;
};
