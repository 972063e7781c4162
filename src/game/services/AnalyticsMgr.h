#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Sends events, with texts as parameters, to the event service. Silent until IsInited; a failure is only logged.
class AnalyticsMgr {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static void LogEvent(const std::string& name, const Parameters& parameters = {});
    static void LogEvent(const std::string& name, const std::string& key, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& key, int value);
    static void LogEvent(const std::string& name, const std::string& key1, int64_t value1, const std::string& key2,
                         const std::string& value2);
    static void LogEvent(const std::string& name, const std::string& key1, int64_t value1, const std::string& key2,
                         int64_t value2);
    static void LogEvent(const std::string& name, const std::string& key1, const std::string& value1,
                         const std::string& key2, int64_t value2);
    static void LogEvent(const std::string& name, const std::string& key1, const std::string& value1,
                         const std::string& key2, const std::string& value2);

    // Only the first id of a run is handed over.
    static void SetUserId(const std::string& id);

    static inline bool IsInited = false;

private:
    static inline bool isUserIdSeted = false;
    static const class StaticReset reset;
};
