#pragma once

#include <memory>

#include "game/services/IAdInterface.h"

class MobileAd;

// An adapter straight over the mobile ads service, with no interstitials. The game does not select it.
class DirectVideoAd : public IAdInterface {
public:
    void Init() override;
    void OnAppPause(bool) override {}
    void TickPerSecond() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement, Callback<bool> onShown) override;
    bool IsInterstitialAvailable() const override { return false; }
    void ShowInterstitial(const std::string&, Callback<bool>) override {}

private:
    static constexpr float LoadInterval = 60;

    void CreateAndLoadAd();
    void FinishShow();

    std::shared_ptr<MobileAd> rewardedAd;
    bool isNeedLoadRequest = false;
    bool isRewarded = false;
    Callback<bool> onResult;
};
