/*
 * Stands in for two ad services by showing a placeholder video and reporting what becomes of it.
 * AdMediation and MobileAd both go through AdPlayer, which starts the video on the overlays and
 * posts each report to the mailbox. AdMediation passes events to one listener, set by Init, while
 * MobileAd has a separate callback for each outcome.
 */
#include "device/Ads.h"

#include "device/AppSettings.h"
#include "device/Mailbox.h"
#include "device/Overlays.h"

AdPlayer::AdPlayer(const AppSettings& settings, const std::unique_ptr<Overlays>& overlays, Mailbox& mailbox)
    : overlays(overlays), mailbox(mailbox), hasAds(settings.Flag("ads.available")),
      videoSeconds(static_cast<float>(settings.Number("ads.videoSeconds")))
{
}

// The result tells whether the video was started; the callers report a failure to show when it is
// false.
bool AdPlayer::Play(Action onWatched, Action onClosed)
{
    return overlays->ShowVideo(
        videoSeconds, [this, onWatched] { Post(onWatched); }, [this, onClosed] { Post(onClosed); });
}

void AdPlayer::Post(Action report)
{
    mailbox.Post(std::move(report));
}

void AdMediation::Init(const std::string& appKey, const std::string& adUnit, Callback<MediationEvent> listener)
{
    onEvent = std::move(listener);
    isStarted = !appKey.empty() && !adUnit.empty();
    if (IsRewardedVideoAvailable())
        Raise(MediationEvent::VideoAvailabilityChanged);
}

void AdMediation::Raise(MediationEvent event)
{
    // The report holds a plain `this`, so the service must still exist when the mailbox delivers
    // it.
    player.Post([this, event] { onEvent(event); });
}

bool AdMediation::IsRewardedVideoAvailable() const
{
    return isStarted && !isPaused && player.HasAds();
}

void AdMediation::ShowRewardedVideo()
{
    // Calls the listener directly, since AdPlayer has already put this off through the mailbox.
    const auto onWatched = [this] {
        onEvent(MediationEvent::VideoEnded);
        onEvent(MediationEvent::VideoRewarded);
    };
    if (IsRewardedVideoAvailable() && player.Play(onWatched, [this] { onEvent(MediationEvent::VideoClosed); })) {
        Raise(MediationEvent::VideoOpened);
        Raise(MediationEvent::VideoStarted);
    } else {
        Raise(MediationEvent::VideoShowFailed);
    }
}

void AdMediation::LoadInterstitial()
{
    hasInterstitial = isStarted && player.HasAds();
    Raise(hasInterstitial ? MediationEvent::InterstitialReady : MediationEvent::InterstitialLoadFailed);
}

void AdMediation::ShowInterstitial()
{
    if (IsInterstitialReady() && player.Play(nullptr, [this] { onEvent(MediationEvent::InterstitialClosed); })) {
        Raise(MediationEvent::InterstitialOpened);
        Raise(MediationEvent::InterstitialShowSucceeded);
    } else {
        Raise(MediationEvent::InterstitialShowFailed);
    }
    // The ad is used up even when it could not be shown, so LoadInterstitial must come before the
    // next attempt.
    hasInterstitial = false;
}

// Reports nothing for an ad that has been let go meanwhile.
Action MobileAd::Raiser(Action MobileAd::*event)
{
    // The weak pointer needs the ad to be owned by a shared_ptr, as CreateAd makes it; otherwise
    // lock() finds nothing and no event is raised.
    return [weak = weak_from_this(), event] {
        if (const auto ad = weak.lock())
            ((*ad).*event)();
    };
}

void MobileAd::Load()
{
    player.Post([weak = weak_from_this()] {
        const auto ad = weak.lock();
        if (!ad)
            return;
        // Decided when the report is delivered, so IsLoaded does not change during the call to
        // Load itself.
        ad->isLoaded = !ad->unitId.empty() && ad->player.HasAds();
        if (ad->isLoaded)
            ad->onLoaded();
        else
            ad->onFailedToLoad(ad->unitId.empty() ? kInvalidRequest : kNoFill);
    });
}

void MobileAd::Show()
{
    const bool isPlaying = isLoaded && player.Play(Raiser(&MobileAd::onEarnedReward), Raiser(&MobileAd::onClosed));
    isLoaded = false;
    player.Post(Raiser(isPlaying ? &MobileAd::onOpening : &MobileAd::onFailedToShow));
}
