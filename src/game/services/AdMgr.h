#pragma once

#include "game/frame/Singleton.h"
#include "game/services/MediationVideoAd.h"

// Tells the ad service when the game leaves and returns.
class AdMgr {
public:
    static void OnAppPause(bool isPaused)
    {
        IAdInterface& isAd = Singleton<MediationVideoAd>::Instance();
        isAd.OnAppPause(isPaused);
    }
};
