/*
 * Turns analytics calls into journal lines: a call that reports something ends in a
 * Journal::Append whose first argument names the kind of line. A tracked event is put together in
 * Track from what earlier calls left behind: the fixed and dynamic super properties, the timers
 * and the account id.
 */
#include "device/Analytics.h"

#include <fmt/chrono.h>

#include "engine/core/Clock.h"

namespace {

// A property already present is removed first, so names stay unique and the later source wins:
// {a:1, b:2} with {a:3} gives {b:2, a:3}.
void Merge(Json::Object& target, const Json::Object& properties)
{
    for (const auto& property : properties) {
        std::erase_if(target, [&](const auto& present) { return present.first == property.first; });
        target.push_back(property);
    }
}

} // namespace

void EventService::LogEvent(const std::string& name, const Parameters& parameters)
{
    journal.Append("event", {{"name", name}, {"parameters", Json::Object(parameters.begin(), parameters.end())}});
}

void EventService::SetUserId(const std::string& id)
{
    journal.Append("user", {{"id", id}});
}

void EventService::SetCrashReportUserId(const std::string& id)
{
    journal.Append("crash_report_user", {{"id", id}});
}

std::string TrackingService::DateTime(int64_t localMs)
{
    // gmtime adds no zone offset, so `localMs` must already include it: 1500 gives "1970-01-01
    // 00:00:01.500".
    return fmt::format("{:%F %T}.{:03}", fmt::gmtime(static_cast<std::time_t>(localMs / 1000)), localMs % 1000);
}

void TrackingService::Start(const std::string& appId)
{
    journal.Append("start", {{"appId", appId}});
}

void TrackingService::CalibrateTime(const std::string& server)
{
    journal.Append("calibrate_time", {{"server", server}});
}

void TrackingService::EnableAutoTrack()
{
    tracksAutomatically = true;
    // Needs the flag set above, without which it tracks nothing.
    SetInBackground(false);
}

void TrackingService::SetInBackground(bool inBackground)
{
    if (tracksAutomatically)
        Track(inBackground ? "app_end" : "app_start");
}

void TrackingService::SetSuperProperty(const std::string& name, Json value)
{
    Merge(superProperties, {{name, std::move(value)}});
}

void TrackingService::TimeEvent(const std::string& name)
{
    // A second call for the same name restarts its timer.
    timedSinceMs[name] = WallClock::UtcMs();
}

void TrackingService::Track(const std::string& name, const Json::Object& properties)
{
    // A copy, so that one event's properties do not stay for the next.
    Json::Object all = superProperties;
    if (dynamicProperties)
        Merge(all, dynamicProperties());
    Merge(all, properties);
    // Taking the timer out makes it count for one event only; 1500 ms become 1.5.
    if (const auto timer = timedSinceMs.extract(name))
        Merge(all, {{"duration", static_cast<double>(WallClock::UtcMs() - timer.mapped()) / 1000}});
    journal.Append("event", {{"account", accountId}, {"name", name}, {"properties", all}});
}

void TrackingService::ChangeUser(const char* change, const std::string& property, const Json& value)
{
    journal.Append(change, {{"account", accountId}, {"name", property}, {"value", value}});
}
