#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/IAdInterface.h"

// The pages' way to rewarded videos, and to analytics events whose parameters are written as one text.
class PlatformManager : public Component {
public:
    void Init();

    // Whether a video is ready.
    bool IsLoaded() const { return helper->IsRewardedVideoAvailable(); }
    // Plays a video under the black mask, or shows a tip when none is ready. `onRewarded` is called, with 1, only
    // when the video was watched to its reward.
    void ShowVideoAd(const std::string& placement, ShowVideoAdCallBack onRewarded);

    // `parameters` is "key:value,key:value".
    static void LogEvent(const std::string& name, const std::string& parameters = {});
    static void LodEventButtonClick(const std::string& from);

    static inline Ref<PlatformManager> instance;

private:
    void OnVideoResult(const std::string& placement, bool isRewarded, const ShowVideoAdCallBack& onRewarded);

    std::unique_ptr<IAdInterface> helper;
};
