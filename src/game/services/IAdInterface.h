#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

// Gets 1 for a video that was watched to its reward, and 0 otherwise.
using ShowVideoAdCallBack = Callback<int>;
inline constexpr int kVideoRewarded = 1;
inline constexpr int kVideoNotRewarded = 0;

// What the game needs of an ad service. Showing an ad that is not available does nothing.
class IAdInterface : public Object {
public:
    virtual void Init() = 0;
    virtual void OnAppPause(bool isPaused) = 0;
    virtual void TickPerSecond() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // `onResult` gets whether the reward was earned.
    virtual void ShowRewardedVideo(const std::string& placement, Callback<bool> onResult) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    // `onResult` gets whether it was shown.
    virtual void ShowInterstitial(const std::string& placement, Callback<bool> onResult) = 0;
};
