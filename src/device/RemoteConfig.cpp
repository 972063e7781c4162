/*
 * Answers text values from two layers, the active ones before the defaults. Fetch only sets a
 * document aside as raw text; Activate parses it into the active layer and stores the text in the
 * preferences, where EnsureInitialized finds it in the next run. Until Activate is called, a fetch
 * changes nothing that GetString answers.
 */
#include "device/RemoteConfig.h"

#include <algorithm>
#include <chrono>

#include "device/HttpClient.h"
#include "device/Json.h"
#include "device/Mailbox.h"
#include "device/Preferences.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kActiveDocumentKey = "platform.remoteConfig";
constexpr int kFirstSeasonYear = 2026;
constexpr int kMonthsPerSeason = 3;
constexpr int kSeasonsPerYear = 4;

// A member that is not a text stands for its JSON.
std::optional<RemoteConfig::Values> ParseDocument(const std::string& text)
{
    const std::optional<Json> document = Json::Parse(text);
    // Text that does not parse and JSON that is not an object, such as a list, both give nullopt.
    const auto* members = document ? document->If<Json::Object>() : nullptr;
    if (!members)
        return std::nullopt;

    RemoteConfig::Values values;
    for (const auto& [key, value] : *members)
        values[key] = value.If<std::string>() ? *value.If<std::string>() : value.Dump();
    return values;
}

int64_t UnixSeconds(std::chrono::year_month month)
{
    return std::chrono::sys_seconds(std::chrono::sys_days(month / 1)).time_since_epoch().count();
}

std::string LocalDocument()
{
    using namespace std::chrono;
    const year_month_day today(floor<days>(sys_time<milliseconds>(milliseconds(WallClock::UtcMs()))));
    // Quarters count from 0: August gives (8 - 1) / 3 = 2, and the season then starts 2 * 3 months
    // after January, in July.
    const int quarter = static_cast<int>(static_cast<unsigned>(today.month()) - 1) / kMonthsPerSeason;
    const year_month start = today.year() / January + months(quarter * kMonthsPerSeason);
    // August 2027 gives (2027 - 2026) * 4 + 2 + 1 = 7. A clock set before the first year counts as
    // that year, so the id stays at 1 or more.
    const int id = std::max(static_cast<int>(today.year()) - kFirstSeasonYear, 0) * kSeasonsPerYear + quarter + 1;

    // The end is the first second of the next quarter, so seasons meet without a gap; for the last
    // quarter the month arithmetic carries into January of the next year.
    const Json::Object season{{"id", id},
                              {"name", "Season " + std::to_string(id)},
                              {"startTime", UnixSeconds(start)},
                              {"endTime", UnixSeconds(start + months(kMonthsPerSeason))}};
    return Json(Json::Object{{"pvp_date", season}}).Dump();
}

} // namespace

RemoteConfig::RemoteConfig(std::string address, Preferences& preferences, HttpClient& http, Mailbox& mailbox)
    : address(std::move(address)), preferences(preferences), http(http), mailbox(mailbox)
{
}

void RemoteConfig::EnsureInitialized(Action onDone)
{
    active = ParseDocument(preferences.GetString(kActiveDocumentKey)).value_or(Values());
    mailbox.Post(std::move(onDone));
}

void RemoteConfig::Fetch(Action onDone)
{
    if (address.empty()) {
        fetchedDocument = LocalDocument();
        mailbox.Post(std::move(onDone));
        return;
    }
    http.Send({.url = address, .timeoutMs = timeoutMs}, [this, onDone](const HttpResponse& response) {
        // The body is parsed here only as a test. After a failure, a document fetched earlier
        // still waits for Activate.
        if (response.IsOk() && ParseDocument(response.body))
            fetchedDocument = response.body;
        else
            Log::Warning("no remote configuration: status " + std::to_string(response.status) + " " + response.error);
        onDone();
    });
}

void RemoteConfig::Activate(Action onDone)
{
    // Taking the document out makes a second Activate without a new Fetch leave the values alone.
    if (const auto document = std::exchange(fetchedDocument, std::nullopt)) {
        // value() holds because Fetch keeps only text that has parsed, or its own local object.
        active = ParseDocument(*document).value();
        preferences.SetString(kActiveDocumentKey, *document);
    }
    mailbox.Post(std::move(onDone));
}

std::string RemoteConfig::GetString(const std::string& key) const
{
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return {};
}
