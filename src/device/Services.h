#pragma once

#include <memory>
#include <string>

class AchievementService;
class AdMediation;
class AppSettings;
class DeviceInfo;
class EventService;
class HttpClient;
class MobileAds;
class NotificationService;
class Overlays;
class Preferences;
class PurchaseStore;
class RemoteConfig;
class SaveCipher;
class TelemetryService;
class TextClipboard;
class TrackingService;

// The device and the outside services. One object owns them for a run of the game; while it lives, the static
// accessors reach them from anywhere. It may be destroyed and made anew, which is a restart.
class Services {
public:
    enum class Mode {
        Desktop,
        // Leaves the desktop alone: a fixed device id, always online, a private clipboard, no visible notifications.
        Headless,
    };

    // `dataFolder` holds the saves, the player's settings.ini and the journals, and is created when missing.
    // Throws an Error, with one line fit for the player, when a setting is broken or another instance
    // of the game uses the folder.
    Services(const std::string& dataFolder, Mode mode);
    ~Services(); // Commits.

    // $XDG_DATA_HOME/vantreles.
    static std::string DefaultDataFolder();

    // Hands out the answers that have arrived. Called at the start of each frame, and now and then in the
    // background, where notifications fall due.
    void Poll();
    // Stores the frame's writes to the preferences, all or none. Called at the end of each frame and after going
    // to the background.
    void Commit();
    void SetInBackground(bool inBackground);
    // Replaces the sheets that stand for videos and purchases, for tests that answer in the player's place.
    void SetOverlays(std::unique_ptr<Overlays> overlays);

    static AppSettings& Settings();
    static SaveCipher& Cipher();
    static Preferences& Prefs();
    static HttpClient& Http();
    static DeviceInfo& Device();
    static TextClipboard& Clipboard();
    static RemoteConfig& Remote();
    static AdMediation& Mediation();
    static MobileAds& Ads();
    static PurchaseStore& Store();
    static EventService& Events();
    static TrackingService& Tracking();
    static TelemetryService& Telemetry();
    static AchievementService& Achievements();
    static NotificationService& Notifications();

private:
    struct Parts;
    static Parts& Current();

    static Parts* current;
    std::unique_ptr<Parts> parts;
};
