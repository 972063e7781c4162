#pragma once

#include "game/services/IAdInterface.h"

class Routine;
enum class MediationEvent;

// The adapter over the ad mediation service: the one that the game uses.
class MediationVideoAd : public IAdInterface {
public:
    void Init() override;
    void OnAppPause(bool isPaused) override;
    void TickPerSecond() override {}
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement, Callback<bool> onResult) override;
    bool IsInterstitialAvailable() const override;
    void ShowInterstitial(const std::string& placement, Callback<bool> onResult) override;

private:
    void OnEvent(MediationEvent event);
    void TestReward();
    Routine FailUnlessRewardFollows();
    void EndShow(bool isRewarded);

    Callback<bool> rewardResult;
    // The service tells of the reward and of the closing in either order.
    bool isRewardEventTrigger = false;
    bool isRewardClosed = false;
    Callback<bool> interstitialResult;
};
