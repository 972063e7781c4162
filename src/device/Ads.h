#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

class AppSettings;
class Mailbox;
class Overlays;

// What both ad services play on the desktop: a placeholder video. Everything it reports arrives on a later frame.
class AdPlayer {
public:
    AdPlayer(const AppSettings& settings, const std::unique_ptr<Overlays>& overlays, Mailbox& mailbox);

    bool HasAds() const { return hasAds; }
    bool Play(Action onWatched, Action onClosed);
    void Post(Action report);

private:
    const std::unique_ptr<Overlays>& overlays;
    Mailbox& mailbox;
    bool hasAds;
    float videoSeconds;
};

NAMED_ENUM(MediationEvent, VideoAvailabilityChanged, VideoOpened, VideoStarted, VideoEnded, VideoRewarded, VideoClicked,
           VideoClosed, VideoShowFailed, InterstitialReady, InterstitialLoadFailed, InterstitialOpened,
           InterstitialShowSucceeded, InterstitialShowFailed, InterstitialClicked, InterstitialClosed);

// The ad mediation service. It keeps a rewarded video ready by itself; interstitials are loaded on request.
class AdMediation {
public:
    explicit AdMediation(AdPlayer& player) : player(player) {}

    // Without a key or an ad unit the service has no ads.
    void Init(const std::string& appKey, const std::string& adUnit, Callback<MediationEvent> listener);
    // A paused app is offered no ads.
    void OnAppPause(bool paused) { isPaused = paused; }

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();

    void LoadInterstitial();
    bool IsInterstitialReady() const { return hasInterstitial && !isPaused; }
    void ShowInterstitial();

private:
    void Raise(MediationEvent event);

    AdPlayer& player;
    Callback<MediationEvent> onEvent;
    bool isStarted = false;
    bool isPaused = false;
    bool hasInterstitial = false;
};

// One rewarded or interstitial ad of the mobile ads service. Showing it uses it up until it is loaded again.
class MobileAd : public std::enable_shared_from_this<MobileAd> {
public:
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNoFill = 3;

    MobileAd(AdPlayer& player, std::string unitId) : player(player), unitId(std::move(unitId)) {}

    void Load();
    bool IsLoaded() const { return isLoaded; }
    void Show();

    Action onLoaded;
    Callback<int> onFailedToLoad; // With the error code.
    Action onOpening;
    Action onFailedToShow;
    Action onEarnedReward;
    Action onClosed;

private:
    Action Raiser(Action MobileAd::*event);

    AdPlayer& player;
    std::string unitId;
    bool isLoaded = false;
};

// The second ad service, whose ads are loaded one by one by their unit ids.
class MobileAds {
public:
    explicit MobileAds(AdPlayer& player) : player(player) {}

    void Initialize(Action onStarted) { player.Post(std::move(onStarted)); }
    std::shared_ptr<MobileAd> CreateAd(const std::string& unitId) { return std::make_shared<MobileAd>(player, unitId); }

private:
    AdPlayer& player;
};
