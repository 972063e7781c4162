/*
 * Passes show requests to the mediation service and turns its events into an answer for the
 * caller. A video's outcome is put together from two flags, reset before each show: reward and
 * closing together give true, a closing with no reward gives false a frame later. An interstitial
 * is answered by its show events, and its closing loads the next one.
 */
#include "game/services/MediationVideoAd.h"

#include "device/Ads.h"
#include "device/AppSettings.h"
#include "device/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"

void MediationVideoAd::Init()
{
    const auto listener = [self = Ref(this)](MediationEvent event) {
        if (self)
            self->OnEvent(event);
    };
    Services::Mediation().Init(Services::Settings().Text("ads.mediationAppKey"), "rewardedvideo", listener);
}

void MediationVideoAd::OnAppPause(bool isPaused)
{
    Services::Mediation().OnAppPause(isPaused);
}

bool MediationVideoAd::IsRewardedVideoAvailable() const
{
    return Services::Mediation().IsRewardedVideoAvailable();
}

void MediationVideoAd::ShowRewardedVideo(const std::string&, Callback<bool> onResult)
{
    if (!IsRewardedVideoAvailable())
        return;
    rewardResult = std::move(onResult);
    isRewardEventTrigger = isRewardClosed = false;
    Services::Mediation().ShowRewardedVideo();
}

bool MediationVideoAd::IsInterstitialAvailable() const
{
    return Services::Mediation().IsInterstitialReady();
}

void MediationVideoAd::ShowInterstitial(const std::string&, Callback<bool> onResult)
{
    if (!IsInterstitialAvailable())
        return;
    interstitialResult = std::move(onResult);
    Services::Mediation().ShowInterstitial();
}

void MediationVideoAd::OnEvent(MediationEvent event)
{
    Log::Debug("MediationVideoAd " + NameOf(event));
    switch (event) {
    case MediationEvent::VideoRewarded:
        isRewardEventTrigger = true;
        TestReward();
        break;
    case MediationEvent::VideoClosed:
        isRewardClosed = true;
        TestReward();
        // If the reward came first, TestReward has already ended the show and cleared
        // isRewardClosed, so the routine does nothing. Otherwise it leaves the reward event one
        // frame to arrive.
        FailUnlessRewardFollows().Start(this);
        break;
    case MediationEvent::VideoShowFailed:
        EndShow(false);
        break;
    case MediationEvent::InterstitialShowSucceeded:
        interstitialResult.CallOnce(true);
        break;
    case MediationEvent::InterstitialShowFailed:
        interstitialResult.CallOnce(false);
        break;
    case MediationEvent::InterstitialClosed:
        Services::Mediation().LoadInterstitial();
        break;
    default:
        break;
    }
}

void MediationVideoAd::TestReward()
{
    if (isRewardEventTrigger && isRewardClosed)
        EndShow(true);
}

Routine MediationVideoAd::FailUnlessRewardFollows()
{
    co_await Wait::NextFrame();
    if (isRewardClosed)
        EndShow(false);
}

void MediationVideoAd::EndShow(bool isRewarded)
{
    // The flags go down before the callback runs, so a routine still waiting for its frame sees
    // that the show has ended.
    isRewardEventTrigger = isRewardClosed = false;
    rewardResult.CallOnce(isRewarded);
}
