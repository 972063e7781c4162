/*
 * Leads a request for a video through the black mask and the mediation adapter, and back to the
 * page's callback. Init has to come first, since IsLoaded and ShowVideoAd use helper without a
 * test.
 */
#include "game/services/PlatformManager.h"

#include "engine/core/Strings.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/BackupAdSource.h"
#include "game/services/MediationVideoAd.h"
#include "game/services/TrackingMgr.h"
#include "game/ui/UIManager.h"

void PlatformManager::Init()
{
    instance = this;
    helper = std::make_unique<MediationVideoAd>();
    helper->Init();
}

void PlatformManager::ShowVideoAd(const std::string& placement, ShowVideoAdCallBack onRewarded)
{
    // Tested before the mask goes up: with no video ready the adapter returns without calling
    // back, and nothing would lower the mask.
    if (!IsLoaded()) {
        Game::uiMgr->ShowTips(Localization::Get("common_prompt_13"));
        TrackingMgr::LogEvent("rad_show_noads", "from", placement);
        BackupAdSource::LateInit();
        return;
    }
    LogEvent("rad_show", "from:" + placement);
    TrackingMgr::LogEvent("rad_show", "from", placement);
    Game::uiMgr->ShowBlackMask(true);
    helper->ShowRewardedVideo(placement,
                              [=, this](bool isRewarded) { OnVideoResult(placement, isRewarded, onRewarded); });
}

void PlatformManager::OnVideoResult(const std::string& placement, bool isRewarded,
                                    const ShowVideoAdCallBack& onRewarded)
{
    Game::uiMgr->ShowBlackMask(false);
    if (!isRewarded) {
        LogEvent("rad_show_fail", "from:" + placement);
        return;
    }
    LogEvent("rad_show_suc", "from:" + placement);
    TrackingMgr::UserAdd("total_ad_num", 1);
    TrackingMgr::LogEvent("rad_show_suc", "from", placement);
    // The callback is copied, as the delayed call may outlive the reference. It runs before the
    // message, so listeners see the state it leaves.
    Tools::DelayTime(this, 0, [onRewarded] {
        onRewarded(kVideoRewarded);
        Game::msgCenter->PostMessage(MsgEventDefine::MsgWatchVideoAdComplete);
    });
}

void PlatformManager::LogEvent(const std::string& name, const std::string& parameters)
{
    AnalyticsMgr::Parameters list;
    for (const std::string& item : Split(parameters, ',')) {
        // Splits at the first colon: "from:shop,page:a:b" gives from = shop and page = a:b. An
        // item without a colon is skipped, and a value cannot hold a comma.
        if (const size_t colon = item.find(':'); colon != std::string::npos)
            list.emplace_back(item.substr(0, colon), item.substr(colon + 1));
    }
    AnalyticsMgr::LogEvent(name, list);
}

void PlatformManager::LodEventButtonClick(const std::string& from)
{
    AnalyticsMgr::LogEvent("onClick", "from", from);
}
