#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/services/IAdInterface.h"

class MobileAd;

// The second source of ads. It is started late, and then keeps one rewarded ad and one interstitial loaded.
class BackupAdSource : public Component {
public:
    // Starts the scene's source, if it has one, once in a run.
    static void LateInit();

    bool IsLoaded() const;
    void ShowVideoAd(const std::string& placement, ShowVideoAdCallBack onResult);
    bool IsIadLoaded() const;
    void ShowIad(const std::string& placement, Callback<bool> onResult);

private:
    static constexpr float reloadInterval = 90;

    void OnCreate() override;
    void Init();
    void SetUpRewardedAd();
    void SetUpInterstitial();
    void OnRewardedFailedToLoad(int errorCode);
    void Report(int code);

    static inline Ref<BackupAdSource> Instance;
    static inline bool isInited = false;
    static const class StaticReset reset;

    std::shared_ptr<MobileAd> rewardedAd;
    std::shared_ptr<MobileAd> interstitial;
    Callback<bool> iadCb;
    std::string from;
    ShowVideoAdCallBack callBack;
};
