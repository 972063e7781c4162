#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/net/PVP_Date.h"

// What leaves the device, apart from analytics, ads and purchases: the player id, the PVP season, reports and cloud
// saves. The endpoints are settings, and a request to one that is not set goes nowhere. Nothing is retried.
class NetUtils : public Component {
public:
    using PVP_Date = ::PVP_Date;
    using OnText = Callback<const std::string&>;

    // Hands over the stored player id, else the device's, which is stored from then on.
    static void Login(OnText onPlayerId);
    // The two sign-in steps. Neither has an id to give: they answer the empty text at once.
    static void SignInPlayGames(OnText onId) { onId({}); }
    static void SignInAnonymous(OnText onId) { onId({}); }

    // Starts the event service and the remote configuration. False, and no callback, when it has run before.
    static bool Init(Action onStarted = nullptr);

    static const std::string& UserId() { return userId; }
    static const std::string& UserName() { return userName; }
    static const std::string& UserPhoto() { return userPhoto; }
    // The sign-in photo, downloaded once; none without an address or when the download fails. An answer that is no
    // picture is not called back.
    static void GetHeadSprite(Callback<const Sprite&> onPhoto, const std::string& address = userPhoto);

    // None when the remote value is no season.
    static std::optional<PVP_Date> GetPvpDate();
    static bool IsNoNetwork();
    // Only a phone has them.
    static bool IsPlayServicesAvailable() { return false; }

    // A POST. `onAnswer` gets the answer's text whatever its status, and the empty text when there is none.
    static void SendHttpsRequest(const std::string& address, const std::string& json, OnText onAnswer = nullptr);
    // A GET whose outcome is only logged.
    static void SendHttpRequest(const std::string& address);

    static void SaveData(const std::string& json);
    static void LoadData(const std::string& playerId, OnText onAnswer);
    static void SendLog(const std::string& text) { SendReport("id", text); }
    static void SendErrorLog(const std::string& text) { SendReport("UserId", text); }

private:
    enum class LoginType { Anonymous, Platform, Device };

    static void LoginWithoutPlatformId(OnText onPlayerId);
    static void AdoptUserId(const std::string& id, LoginType type, OnText onPlayerId);
    static void StartRemoteConfig();
    static void AdoptSeason();
    static void SendReport(const char* idKey, const std::string& text);

    static inline std::string userId;
    static inline std::string userName;
    static inline std::string userPhoto;
    static inline Sprite cachedHeadSp;
    static inline Ref<NetUtils> requestRunner;
    static inline bool isInited = false;
    static const class StaticReset reset;
};
