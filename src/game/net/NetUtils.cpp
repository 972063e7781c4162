/*
 * Settles the player's id, starts the remote configuration and sends web requests, all through
 * static methods over shared static state. Login tries a platform sign-in, then the stored id,
 * then an anonymous sign-in and the device; Init and the reports read the id it leaves behind.
 * Init works once and begins a chain of callbacks that ends with the season in UserPvpData. Posts,
 * saves and reports meet in one Send, which logs each answer before passing it on, while the photo
 * download goes straight to the HTTP service.
 */
#include "game/net/NetUtils.h"

#include "device/AppSettings.h"
#include "device/DeviceInfo.h"
#include "device/HttpClient.h"
#include "device/JsonRecords.h"
#include "device/RemoteConfig.h"
#include "device/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/data/CryptoPrefs.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"

namespace {

// Stored ids lie under these names: after a rename, returning players would look new.
constexpr const char* kUserIdKey = "UserId";
constexpr const char* kLoginTypeKey = "login_type";

constexpr const char* kSeasonKey = "pvp_date";
constexpr const char* kDefaultSeason =
    "{\"id\":\"1\",\"name\":\"Season 1\",\"startTime\":1635406413,\"endTime\":1643345321}";
constexpr int kFetchTimeoutMs = 10000;

constexpr const char* kCloudSavePath = "/2016-08-15/proxy/vantreles/SaveGameDate/";
constexpr const char* kCloudLoadPath = "/2016-08-15/proxy/vantreles/LoadGameData/";

// Empty when the setting names no server.
std::string Address(const char* serverSetting, const std::string& path)
{
    std::string server = Services::Settings().Text(serverSetting);
    // Paths bring their own leading slash, so all trailing ones go. A text of nothing but slashes
    // ends up empty, as find_last_not_of then gives npos and adding 1 makes it 0.
    server.erase(server.find_last_not_of('/') + 1);
    return server.empty() ? server : server + path;
}

void Send(HttpRequest request, HttpClient::OnResponse onResponse)
{
    // Copied first, because the request is moved away and the callback still logs its address.
    const std::string address = request.url;
    Services::Http().Send(std::move(request), [address, onResponse](const HttpResponse& response) {
        Log::Debug(Format("Respons: {0}", address));
        Log::Debug("Status Code: " + ToText(response.status));
        if (onResponse)
            onResponse(response);
    });
}

} // namespace

const StaticReset NetUtils::reset{Lifetime::Run, userId, userName, userPhoto, cachedHeadSp, requestRunner, isInited};

// Both sign-ins answer at once, so onPlayerId has run before this returns.
void NetUtils::Login(OnText onPlayerId)
{
    SignInPlayGames([onPlayerId](const std::string& id) {
        if (id.empty())
            LoginWithoutPlatformId(onPlayerId);
        else
            AdoptUserId(id, LoginType::Platform, onPlayerId);
    });
}

void NetUtils::LoginWithoutPlatformId(OnText onPlayerId)
{
    const std::string storedId = CryptoPrefs::GetString(kUserIdKey, "");
    Log::Debug("Login===CachedId===" + storedId);
    if (!storedId.empty()) {
        // The stored login type is left alone: it still tells how this id was first obtained.
        userId = storedId;
        onPlayerId(userId);
        return;
    }
    SignInAnonymous([onPlayerId](const std::string& id) {
        if (id.empty())
            AdoptUserId(Services::Device().UniqueId(), LoginType::Device, onPlayerId);
        else
            AdoptUserId(id, LoginType::Anonymous, onPlayerId);
    });
}

void NetUtils::AdoptUserId(const std::string& id, LoginType type, OnText onPlayerId)
{
    // The enumerator's number is what gets stored (Anonymous 0, Platform 1, Device 2), so new
    // types belong at the end.
    CryptoPrefs::SetInt(kLoginTypeKey, static_cast<int>(type));
    CryptoPrefs::SetString(kUserIdKey, id);
    // Set before the callback, which may read UserId().
    userId = id;
    onPlayerId(userId);
}

bool NetUtils::Init(Action onStarted)
{
    if (std::exchange(isInited, true))
        return false;
    requestRunner = Node::Create("Net")->Add<NetUtils>();
    Scenes::KeepAlive(requestRunner->node);

    AnalyticsMgr::IsInited = true;
    // Only an id known by now is passed on here; a later Login does not do it.
    if (!userId.empty())
        AnalyticsMgr::SetUserId(userId);
    Tools::DelayTime(requestRunner, 0, onStarted);
    StartRemoteConfig();
    return true;
}

// The steps read from the bottom up: initialize, fetch, activate, activate again, then
// AdoptSeason. The lambdas hold each other by value, since these locals may be gone when a
// callback runs.
void NetUtils::StartRemoteConfig()
{
    RemoteConfig& remote = Services::Remote();
    remote.SetDefaults({{kSeasonKey, kDefaultSeason}});
    remote.SetFetchTimeout(kFetchTimeoutMs);

    const auto activateAgain = [&remote] { remote.Activate(&AdoptSeason); };
    const auto activate = [&remote, activateAgain] { remote.Activate(activateAgain); };
    remote.EnsureInitialized([&remote, activate] { remote.Fetch(activate); });
}

void NetUtils::AdoptSeason()
{
    // A value that does not parse leaves the season already in UserPvpData untouched.
    if (std::optional<PVP_Date> season = GetPvpDate())
        UserPvpData::Instance().serverData = std::move(*season);
}

std::optional<PVP_Date> NetUtils::GetPvpDate()
{
    return FromJsonText<PVP_Date>(Services::Remote().GetString(kSeasonKey));
}

bool NetUtils::IsNoNetwork()
{
    return !Services::Device().IsNetworkReachable();
}

void NetUtils::GetHeadSprite(Callback<const Sprite&> onPhoto, const std::string& address)
{
    // One photo is kept for all addresses: once it is there, it is the answer whatever address is
    // given, and the callback runs before this returns.
    if (address.empty() || cachedHeadSp)
        return onPhoto(cachedHeadSp);
    Services::Http().Send({.url = address}, [onPhoto](const HttpResponse& response) {
        if (!response.IsOk()) {
            Log::Debug(Format("Status Code: {0} {1}", response.status, response.error));
            onPhoto(cachedHeadSp);
        } else if (std::optional<Picture> photo = Picture::Decode(response.body)) {
            cachedHeadSp = Rendering::MakeSprite(std::move(*photo));
            onPhoto(cachedHeadSp);
        }
    });
}

void NetUtils::SendHttpsRequest(const std::string& address, const std::string& json, OnText onAnswer)
{
    Log::Debug(Format("SendHttpsRequest: {0}", address));
    Log::Debug(Format("SendHttpsRequest data: {0}", json));
    Send({.url = address, .body = json, .contentType = "application/json"}, [onAnswer](const HttpResponse& response) {
        Log::Debug("Status result: " + response.body);
        onAnswer(response.body);
    });
}

void NetUtils::SendHttpRequest(const std::string& address)
{
    Log::Debug(Format("SendHttpsRequest: {0}", address));
    Send({.url = address}, nullptr);
}

void NetUtils::SaveData(const std::string& json)
{
    SendHttpsRequest(Address("network.cloudSave", kCloudSavePath), json);
}

void NetUtils::LoadData(const std::string& playerId, OnText onAnswer)
{
    // Built through Json rather than by joining text, so that quotes in the id cannot break the
    // body.
    SendHttpsRequest(Address("network.cloudLoad", kCloudLoadPath), Json(Json::Object{{"id", playerId}}).Dump(),
                     onAnswer);
}

void NetUtils::SendReport(const char* idKey, const std::string& text)
{
    // The id and the text are escaped, so an & in a message stays part of it. idKey goes in as it
    // is and must be a plain parameter name.
    const std::string query =
        Format("/?{0}={1}&content={2}", idKey, HttpClient::Escape(userId), HttpClient::Escape(text));
    if (const std::string address = Address("network.report", query); !address.empty())
        SendHttpRequest(address);
}
