/*
 * Builds the services as members of one Parts object, wires them to each other by reference, and
 * lends them out through static accessors that go through `current`. Each frame is meant to begin
 * with Poll, which brings in answers, and to end with Commit, which stores the preferences.
 * `current` is set as the constructor's last step, so a start that throws never exposes half-built
 * services.
 */
#include "device/Services.h"

#include <cstdlib>
#include <filesystem>

#include "device/AchievementService.h"
#include "device/Ads.h"
#include "device/Analytics.h"
#include "device/AppSettings.h"
#include "device/DesktopNotifier.h"
#include "device/DeviceInfo.h"
#include "device/HttpClient.h"
#include "device/Mailbox.h"
#include "device/Preferences.h"
#include "device/PurchaseStore.h"
#include "device/RemoteConfig.h"
#include "device/SaveCipher.h"
#include "device/SheetOverlays.h"
#include "device/TelemetryService.h"
#include "device/TextClipboard.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

// Members are built from top to bottom and destroyed in reverse, so the order here is the order of
// dependence: the folder comes before the paths made from it, and the settings, preferences and
// mailbox before the services that keep references to them. Moving a member above one it uses
// would hand it an unbuilt object.
struct Services::Parts {
    std::string folder;
    bool isHeadless;

    AppSettings settings{Resources::Folder() + "/Settings/defaults.ini", folder + "/settings.ini"};
    SaveCipher cipher{settings};
    Preferences preferences{folder};
    Mailbox mailbox;
    std::unique_ptr<Overlays> overlays = std::make_unique<SheetOverlays>();
    HttpClient http{mailbox};
    DeviceInfo device{settings, preferences, isHeadless};
    TextClipboard clipboard{isHeadless};
    RemoteConfig remoteConfig{settings.Text("network.remoteConfig"), preferences, http, mailbox};
    AdPlayer adPlayer{settings, overlays, mailbox};
    AdMediation mediation{adPlayer};
    MobileAds mobileAds{adPlayer};
    PurchaseStore store{settings, overlays, mailbox};
    EventService events{folder + "/events.jsonl"};
    TrackingService tracking{folder + "/tracking.jsonl"};
    TelemetryService telemetry{folder + "/telemetry.jsonl", mailbox};
    AchievementService achievements{folder + "/achievements.jsonl", mailbox};
    NotificationService notifications;
};

Services::Parts* Services::current = nullptr;

Services::Services(const std::string& dataFolder, Mode mode)
{
    // This must come before Parts, whose preferences open their store in the folder. A folder that
    // exists already is no failure.
    std::error_code failure;
    std::filesystem::create_directories(dataFolder, failure);
    if (failure)
        throw Error(dataFolder + ": " + failure.message());

    // Only the first two members are given; the others run their initialisers, which read these
    // two.
    parts.reset(new Parts{dataFolder, mode == Mode::Headless});
    if (mode == Mode::Desktop)
        parts->notifications.SetNotifier(std::make_unique<DesktopNotifier>());
    current = parts.get();
}

Services::~Services()
{
    // When a newer instance has already taken over, its pointer must stay. Otherwise it is cleared
    // before the parts are destroyed, so an accessor called during their destruction throws.
    if (current == parts.get())
        current = nullptr;
}

std::string Services::DefaultDataFolder()
{
    // The XDG specification has relative paths ignored, so such a value falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/vantreles";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/vantreles";
    throw Error("neither XDG_DATA_HOME nor HOME is set: name a folder for the saves with --data-dir");
}

void Services::Poll()
{
    parts->http.Poll();
    parts->notifications.Poll();
    // Delivered last, so that what the two polls above post can still go out in this frame.
    parts->mailbox.Deliver();
}

void Services::Commit()
{
    parts->preferences.Commit();
}

void Services::SetInBackground(bool inBackground)
{
    parts->notifications.SetInBackground(inBackground);
    // A failure in the tracking is only logged, and must not stop the game from changing to or
    // from the background.
    try {
        parts->tracking.SetInBackground(inBackground);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

void Services::SetOverlays(std::unique_ptr<Overlays> overlays)
{
    // The purchase store refers to this unique_ptr and not to the object in it, so its next
    // purchase uses the new overlays.
    parts->overlays = std::move(overlays);
}

Services::Parts& Services::Current()
{
    if (!current)
        throw Error("the services are not running");
    return *current;
}

// References from this accessor and those below end with the Services object, so ask again after a
// restart.
AppSettings& Services::Settings()
{
    return Current().settings;
}

SaveCipher& Services::Cipher()
{
    return Current().cipher;
}

Preferences& Services::Prefs()
{
    return Current().preferences;
}

HttpClient& Services::Http()
{
    return Current().http;
}

DeviceInfo& Services::Device()
{
    return Current().device;
}

TextClipboard& Services::Clipboard()
{
    return Current().clipboard;
}

RemoteConfig& Services::Remote()
{
    return Current().remoteConfig;
}

AdMediation& Services::Mediation()
{
    return Current().mediation;
}

MobileAds& Services::Ads()
{
    return Current().mobileAds;
}

PurchaseStore& Services::Store()
{
    return Current().store;
}

EventService& Services::Events()
{
    return Current().events;
}

TrackingService& Services::Tracking()
{
    return Current().tracking;
}

TelemetryService& Services::Telemetry()
{
    return Current().telemetry;
}

AchievementService& Services::Achievements()
{
    return Current().achievements;
}

NotificationService& Services::Notifications()
{
    return Current().notifications;
}
