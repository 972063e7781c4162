/*
 * Keeps one rewarded ad at hand: created once the ads service is ready, shown once, then replaced
 * when it closes or fails to show. A failed load raises a flag after a wait, and the next tick
 * then creates a new ad.
 */
#include "game/services/DirectVideoAd.h"

#include "device/Ads.h"
#include "device/AppSettings.h"
#include "device/Services.h"
#include "game/rules/Tools.h"

void DirectVideoAd::Init()
{
    Services::Ads().Initialize([self = Ref(this)] {
        if (self)
            self->CreateAndLoadAd();
    });
}

void DirectVideoAd::CreateAndLoadAd()
{
    isNeedLoadRequest = false;
    rewardedAd = Services::Ads().CreateAd(Services::Settings().Text("ads.rewardedUnitId"));
    rewardedAd->onFailedToLoad = [this](int) {
        Tools::DelayTime(this, LoadInterval, [this] { isNeedLoadRequest = true; });
    };
    rewardedAd->onEarnedReward = [this] { isRewarded = true; };
    // FinishShow replaces the ad that owns this callback, hence the way through DelayTime instead
    // of a direct call.
    rewardedAd->onClosed = [this] { Tools::DelayTime(this, 0, [this] { FinishShow(); }); };
    rewardedAd->onFailedToShow = rewardedAd->onClosed;
    rewardedAd->Load();
}

void DirectVideoAd::TickPerSecond()
{
    if (isNeedLoadRequest)
        CreateAndLoadAd();
}

bool DirectVideoAd::IsRewardedVideoAvailable() const
{
    return rewardedAd && rewardedAd->IsLoaded();
}

void DirectVideoAd::ShowRewardedVideo(const std::string&, Callback<bool> onShown)
{
    if (!IsRewardedVideoAvailable())
        return;
    onResult = std::move(onShown);
    isRewarded = false;
    rewardedAd->Show();
}

void DirectVideoAd::FinishShow()
{
    onResult.CallOnce(isRewarded);
    CreateAndLoadAd();
}
