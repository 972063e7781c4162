/*
 * Offers one kind of resource for watching a video and shows how many of the day's videos are used
 * up. Show takes the kind from its arguments and reads the amount, the count and the time to the
 * next refresh from DailyRewardDataMgr. A click starts the video, and its callback books the
 * reward, updates the count on the page and sends the payout flying to the top bar.
 */
#include "game/home/DailyRewardPage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/Payout.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/DailyRewardDataMgr.h"
#include "game/services/PlatformManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(DailyRewardPage);

namespace {

constexpr int kVideosPerDay = DailyRewardDataMgr::maxGetRewardMaxCount;
// In the order of the children of tranIcons, which ShowReward matches by index. A fourth child
// would make at() throw.
constexpr std::array kPictureKinds{PropType::Gold, PropType::Wood, PropType::Diamond};

} // namespace

void DailyRewardPage::Bind(Binder& bind)
{
    BIND_REQUIRED(item, countDownTime, textDesc, textTitle, tranIcons, btnVideo);
    BIND_HANDLERS(OnClickClose, OnClickVideo);
}

void DailyRewardPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    const DailyRewardDataMgr& counter = DailyRewardDataMgr::Instance();
    propId = datas.Get<int>(0);
    rewardCount = counter.GetRewardCount(propId);
    // Read once per showing; after that OnVideoWatched raises the page's own copy by one for each
    // video.
    watchTVCount = counter.GetAlreadyGetRewardCount(propId);

    // The name tells the kinds apart in the button's click event.
    btnVideo->node->SetName(ToText(propId) + "_VideoBtn");
    textTitle->SetText(Localization::Get("DailyRewardPageTitle" + ToText(propId)));
    countDownTime->SetPrefix(Localization::Get("common_desc_3"));
    countDownTime->Init(counter.GetRefreshCountDown());
    ShowReward();
    ShowWatchCount();
}

void DailyRewardPage::Tick(float dt)
{
    // The countdown advances through this call, so it has to be passed on in every tick.
    countDownTime->Tick(dt);
}

void DailyRewardPage::ShowReward()
{
    for (int i = 0; i < tranIcons->ChildCount(); ++i)
        tranIcons->Child(i)->SetActive(kPictureKinds.at(i) == propId);
    item->InitRewardItem(propId, rewardCount, false);
    // Follows InitRewardItem so that the text with units is the one that remains.
    item->TextCount()->SetText(Utils::FormatUnit(rewardCount));
    item->SetIconType(PropIconType::Max);
}

void DailyRewardPage::ShowWatchCount()
{
    textDesc->SetText(ToText(watchTVCount) + "/" + ToText(kVideosPerDay));
    btnVideo->SetIsGray(watchTVCount >= kVideosPerDay);
}

void DailyRewardPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void DailyRewardPage::OnClickVideo()
{
    // The callback comes when the ad reports back, so it holds a Ref to the page instead of a bare
    // this.
    Game::platMgr->ShowVideoAd("dailyReward" + ToText(propId), [self = Ref(this)](int) { self->OnVideoWatched(); });
}

void DailyRewardPage::OnVideoWatched()
{
    DailyRewardDataMgr::Instance().GetReward(propId);
    // Compares for equality after counting up, so the event is logged for the video that reaches
    // the limit and not for one beyond it.
    if (++watchTVCount == kVideosPerDay)
        AnalyticsMgr::LogEvent("daily_reward_getLimited", "id", propId);
    ShowWatchCount();
    FlyEffectMgr::Instance()->FlyEffectToTopBar(propId, tranIcons->Position(), Action{}, Payout(propId, rewardCount));
}
