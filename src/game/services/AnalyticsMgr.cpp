/*
 * Passes events and the user id to the event service once IsInited is set. The overloads turn
 * numbers into text and end in the one that takes a parameter list, which holds the check and the
 * guarded service call.
 */
#include "game/services/AnalyticsMgr.h"

#include "device/Analytics.h"
#include "device/Services.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "game/services/ServiceCall.h"

const StaticReset AnalyticsMgr::reset{Lifetime::Run, IsInited, isUserIdSeted};

void AnalyticsMgr::LogEvent(const std::string& name, const Parameters& parameters)
{
    // Events that come before initialisation are dropped, not queued.
    if (IsInited)
        CallService("LogEvent Exception", [&] { Services::Events().LogEvent(name, parameters); });
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& key, const std::string& value)
{
    LogEvent(name, {{key, value}});
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& key, int value)
{
    LogEvent(name, key, ToText(value));
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& key1, int64_t value1, const std::string& key2,
                            const std::string& value2)
{
    LogEvent(name, key1, ToText(value1), key2, value2);
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& key1, int64_t value1, const std::string& key2,
                            int64_t value2)
{
    LogEvent(name, key1, ToText(value1), key2, ToText(value2));
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& key1, const std::string& value1,
                            const std::string& key2, int64_t value2)
{
    LogEvent(name, key1, value1, key2, ToText(value2));
}

void AnalyticsMgr::LogEvent(const std::string& name, const std::string& key1, const std::string& value1,
                            const std::string& key2, const std::string& value2)
{
    LogEvent(name, {{key1, value1}, {key2, value2}});
}

void AnalyticsMgr::SetUserId(const std::string& id)
{
    // The order matters: a call before initialisation returns without setting the flag, so a later
    // one can still hand over its id. The flag is set before the service is called, so a failed
    // call is not repeated.
    if (!IsInited || std::exchange(isUserIdSeted, true))
        return;
    CallService("SetUserId Exception", [&] {
        // If this call throws, the crash report id is not set either.
        Services::Events().SetUserId(id);
        Services::Events().SetCrashReportUserId(id);
    });
}
