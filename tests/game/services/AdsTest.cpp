/*
 * Drives rewarded videos and store purchases through the test's device overlays and checks the
 * answers gathered in rewards, the black mask and the lines of the service journals. A show only
 * opens the video; the test then reports it as watched or closed through services.overlays and
 * runs frames before it looks at the answer. How many frames lie between the two reports decides
 * some outcomes, so these counts are part of what is tested.
 */
#include "game/services/PlatformManager.h"

#include <gmock/gmock.h>

#include "device/PurchaseButton.h"
#include "device/SheetOverlays.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/frame/Game.h"
#include "game/services/BackupAdSource.h"
#include "game/services/DirectVideoAd.h"
#include "game/services/PlatformHelper.h"
#include "game/ui/UIManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kFramesPerSecond = 30;

class AdsTest : public GameTest {
protected:
    void ShowVideo()
    {
        Game::platMgr->ShowVideoAd("bankPage", [this](int code) {
            // The mask must be down by the time the answer comes, so that whatever the reward
            // opens is not covered. The tests that show a video through here check this along the
            // way.
            EXPECT_FALSE(IsMasked());
            rewards.push_back(code);
        });
    }

    // A complete viewing: the reward is reported before the close, then two frames pass for the
    // answer to reach the callback.
    void Watch()
    {
        services.overlays->watchVideo();
        services.overlays->closeVideo();
        RunFrames(2);
    }

    Ref<PlatformHelper> AddBackupSource()
    {
        const auto helper = Node::Create("services")->Add<ServicePlatformHelper>();
        RunFrames();
        return helper;
    }

    static bool IsMasked() { return Game::uiMgr->canvasRect->Find("blackMask")->IsActiveItself(); }
    size_t EventCount(const std::string& name) const
    {
        // The quotes belong to the searched text, so an event whose longer name merely contains
        // this one is not counted.
        return services.JournalLines("events", '"' + name + '"').size();
    }

    std::vector<int> rewards;
};

TEST_F(AdsTest, AWatchedVideoPaysOnceWhicheverEventComesFirst)
{
    ShowVideo();
    services.overlays->watchVideo();
    RunFrames(5);
    // Watching alone settles nothing: the mask stays and nothing is paid until the close is
    // reported too.
    EXPECT_TRUE(IsMasked());
    EXPECT_THAT(rewards, IsEmpty());
    services.overlays->closeVideo();
    RunFrames(5);
    EXPECT_THAT(rewards, ElementsAre(1));

    ShowVideo();
    services.overlays->closeVideo();
    // One frame only. A reward reported this soon after the close still counts, while the next
    // test lets two frames pass and gets nothing.
    RunFrames();
    services.overlays->watchVideo();
    RunFrames(5);
    EXPECT_THAT(rewards, ElementsAre(1, 1));
    EXPECT_EQ(EventCount("rad_show_suc"), 2u);
    EXPECT_EQ(EventCount("rad_show_fail"), 0u);
    EXPECT_THAT(services.JournalLines("tracking", "total_ad_num"), SizeIs(2));
}

TEST_F(AdsTest, AVideoThatIsClosedEarlyOrFailsPaysNothing)
{
    ShowVideo();
    services.overlays->closeVideo();
    RunFrames(2);
    EXPECT_FALSE(IsMasked());
    // Too late: two frames after the close, the show has already been settled as unrewarded.
    services.overlays->watchVideo();
    RunFrames(2);

    services.overlays->canShow = false;
    ShowVideo();
    RunFrames(2);
    EXPECT_FALSE(IsMasked());
    EXPECT_THAT(rewards, IsEmpty());
    // One failure is the early close, the other the show that could not start.
    EXPECT_EQ(EventCount("rad_show_fail"), 2u);
}

TEST_F(AdsTest, WithNoVideoATipShowsAndTheBackupSourceKeepsTrying)
{
    Restart("[ads]\navailable = no");
    BackupAdSource::LateInit();
    AddBackupSource();
    ShowVideo();
    // The second show adds its own tracking line but no second tip of the same text.
    ShowVideo();
    EXPECT_THAT(ShownTips(), ElementsAre(Localization::Get("common_prompt_13")));
    EXPECT_THAT(services.JournalLines("tracking", "rad_show_noads"), SizeIs(2));

    // One load has failed after 89 seconds and a second one by 91, so the source tries again about
    // 90 seconds after a failure.
    RunFrames(89 * kFramesPerSecond);
    EXPECT_THAT(services.JournalLines("events", "rad_load_fail"), ElementsAre(HasSubstr(R"({"failCode":"3"})")));
    RunFrames(2 * kFramesPerSecond);
    EXPECT_EQ(EventCount("rad_load_fail"), 2u);
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(AdsTest, TheBackupSourceAnswersOnceAndReloads)
{
    const Ref<PlatformHelper> helper = AddBackupSource();
    const auto show = [&] { helper->ShowVideoAd("bankPage", [&](int code) { rewards.push_back(code); }); };
    show();
    BackupAdSource::LateInit();
    RunFrames(2);
    show();
    Watch();
    show();
    services.overlays->closeVideo();
    RunFrames();
    helper->ShowIad("bankPage", [&](bool isShown) { rewards.push_back(isShown); });
    Watch();
    // In order: the show before LateInit is refused with 0, the watched video gives 1, the one
    // closed early 0, and ShowIad's true is stored as 1.
    EXPECT_THAT(rewards, ElementsAre(0, 1, 0, 1));
    EXPECT_TRUE(helper->IsLoaded() && helper->IsIadLoaded());
}

TEST_F(AdsTest, TheDirectAdapterTellsWhetherEachShowWasRewarded)
{
    DirectVideoAd ads;
    const auto show = [&] {
        ads.ShowRewardedVideo("bankPage", [&](bool isRewarded) { rewards.push_back(isRewarded); });
    };
    ads.Init();
    RunFrames(2);
    show();
    Watch();
    RunFrames();
    show();
    services.overlays->closeVideo();
    RunFrames(2);
    EXPECT_THAT(rewards, ElementsAre(1, 0));
}

TEST_F(AdsTest, ThePlaceholderPaysOnlyAfterItsCountdown)
{
    services->SetOverlays(std::make_unique<SheetOverlays>());
    // rewards is not cleared between the rounds: closing after 4 seconds leaves it empty, closing
    // after 6 adds its single entry. The early close must still take down the placeholder and the
    // mask.
    for (const int seconds : {4, 6}) {
        ShowVideo();
        RunFrames(seconds * kFramesPerSecond);
        SendToNode(*World::Root().Find("VideoPlaceholder"), "OnClickClose", {});
        RunFrames(3);
        EXPECT_THAT(rewards, SizeIs(seconds > 5 ? 1 : 0));
        EXPECT_FALSE(IsMasked() || World::Root().Find("VideoPlaceholder"));
    }
}

TEST_F(AdsTest, AStoreButtonGrantsAndReportsWhatTheSheetConfirms)
{
    services->SetOverlays(std::make_unique<SheetOverlays>());
    const auto button =
        Prefab::Parse(R"(<text><PurchaseButton productId="box2" priceText="."/><PurchaseListener/></text>)")
            .Make<PurchaseButton>();
    EXPECT_EQ(button->Get<Text>()->GetText(), "$9.99");
    button->completed.Add(button, [&](const Product&) { rewards.push_back(1); });

    // The sheet is declined first and confirmed second, so the single pay_success line expected
    // below also shows that declining reports no payment.
    for (const bool buys : {false, true}) {
        button->Purchase();
        SendToNode(*World::Root().Find("PurchaseSheet"), "Answer", buys);
        RunFrames();
        EXPECT_THAT(rewards, SizeIs(buys ? 1 : 0));
    }
    EXPECT_THAT(services.JournalLines("tracking", "pay_success"),
                ElementsAre(HasSubstr(R"("productId":"box2","localizedPrice":9.99,"isoCurrencyCode":"USD")")));
}

} // namespace
