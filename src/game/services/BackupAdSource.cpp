/*
 * Loads and shows a rewarded video and an interstitial, keeping one of each ready. LateInit starts
 * the ad service once, and its callback creates both ads. From then on the ads' own handlers drive
 * the work: a failed load is tried again after reloadInterval, and an ad that closes passes its
 * result to the waiting callback and loads anew.
 */
#include "game/services/BackupAdSource.h"

#include "device/Ads.h"
#include "device/AppSettings.h"
#include "device/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "game/frame/Game.h"
#include "game/frame/TimerManager.h"
#include "game/rules/Tools.h"
#include "game/services/PlatformManager.h"

namespace {

void Reload(const std::shared_ptr<MobileAd>& ad)
{
    // Does nothing while an ad is still loaded, so handlers may call this more than once for one
    // showing.
    if (ad && !ad->IsLoaded())
        ad->Load();
}

} // namespace

const StaticReset BackupAdSource::reset{Lifetime::Run, Instance, isInited};

void BackupAdSource::OnCreate()
{
    Instance = this;
}

void BackupAdSource::LateInit()
{
    // The instance is checked first, so a call that comes before OnCreate does not use up the one
    // start.
    if (Instance && !std::exchange(isInited, true))
        Instance->Init();
}

void BackupAdSource::Init()
{
    Services::Ads().Initialize([self = Ref(this)] {
        // The component may be gone by the time the service answers.
        if (!self)
            return;
        self->SetUpRewardedAd();
        self->SetUpInterstitial();
    });
}

void BackupAdSource::SetUpRewardedAd()
{
    const std::string& adUnitId = Services::Settings().Text("ads.rewardedUnitId");
    rewardedAd = Services::Ads().CreateAd(adUnitId);
    rewardedAd->onLoaded = [] { PlatformManager::LogEvent("rad_load_suc"); };
    rewardedAd->onFailedToLoad = [this](int errorCode) { OnRewardedFailedToLoad(errorCode); };
    rewardedAd->onOpening = [this] { Log::Debug("BackupAdSource opens a video for " + from); };
    rewardedAd->onFailedToShow = [this] { Log::Debug("BackupAdSource cannot show a video for " + from); };
    rewardedAd->onEarnedReward = [this] { Report(kVideoRewarded); };
    // Closing also follows a video that earned its reward. The reward has then already used up the
    // callback, so this result reaches the caller only if none was earned.
    rewardedAd->onClosed = [this] { Report(kVideoNotRewarded); };
    Reload(rewardedAd);
}

void BackupAdSource::OnRewardedFailedToLoad(int errorCode)
{
    Game::timerMgr->AddTimes(this, reloadInterval, [this] { Reload(rewardedAd); });
    PlatformManager::LogEvent("rad_load_fail", "failCode:" + ToText(errorCode));
}

void BackupAdSource::Report(int code)
{
    callBack.CallOnce(code);
    Reload(rewardedAd);
}

bool BackupAdSource::IsLoaded() const
{
    return rewardedAd && rewardedAd->IsLoaded();
}

void BackupAdSource::ShowVideoAd(const std::string& placement, ShowVideoAdCallBack onResult)
{
    if (!IsLoaded())
        return onResult(kVideoNotRewarded);
    // Stored before Show, because the handlers read both. The refusal above leaves a callback that
    // is still waiting untouched.
    callBack = std::move(onResult);
    from = placement;
    rewardedAd->Show();
}

void BackupAdSource::SetUpInterstitial()
{
    const std::string& iadUnitId = Services::Settings().Text("ads.interstitialUnitId");
    interstitial = Services::Ads().CreateAd(iadUnitId);
    interstitial->onLoaded = [] { Log::Debug("BackupAdSource has loaded an interstitial"); };
    interstitial->onFailedToLoad = [this](int) {
        Tools::DelayTime(this, reloadInterval, [this] { Reload(interstitial); });
    };
    interstitial->onOpening = [] { Log::Debug("BackupAdSource opens an interstitial"); };
    interstitial->onClosed = [this] {
        // True says that the interstitial was shown and closed; ShowIad answers false when none is
        // loaded.
        iadCb.CallOnce(true);
        Reload(interstitial);
    };
    Reload(interstitial);
}

bool BackupAdSource::IsIadLoaded() const
{
    return interstitial && interstitial->IsLoaded();
}

void BackupAdSource::ShowIad(const std::string&, Callback<bool> onResult)
{
    if (!IsIadLoaded())
        return onResult(false);
    iadCb = std::move(onResult);
    interstitial->Show();
}
