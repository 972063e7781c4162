/*
 * Plays a speaker's step from entrance to exit. OnBeforeStepShow reads the step's parameters and
 * slides her in if asked, PopBubble swings the bubble open and then allows a touch, and
 * IsStepCanEnd, while polled, passes that touch to Close. Close shrinks the bubble, may send her
 * off, and leads to Finish, which ends the step through GuideMgr and carries out its Ending. The
 * flag isCanEnd joins these stages: it is false until the bubble is open and again from the moment
 * it closes.
 */
#include "game/guide/WomenMsg.h"

#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleMgr.h"
#include "game/frame/Game.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTools.h"
#include "game/guide/TapPrompt.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/SceneCameraController.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(WomenMsg);

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kSlideInSeconds = 0.4f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kSwingSeconds = 0.2f;
constexpr float kFirstTilt = 10;
constexpr float kLaterTilts[] = {3, -1, 1, 0};

// The x of a spot left of the screen, measured from its middle: a width of 1080 gives -540 - 230 =
// -770.
float OffScreenX()
{
    constexpr int kPastTheEdge = 230;
    return static_cast<float>(-(Math::ToInt(Screen::Width()) / 2) - kPastTheEdge);
}

} // namespace

void WomenMsg::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_REQUIRED(bgMask, womenTf, msgCanvasGroup, msgPosTf);
}

void WomenMsg::OnCreate()
{
    womenTf->SetActive(false);
    // Taken before anything moves the figure, since every slide in returns to this spot.
    startPos = womenTf->AnchoredPosition();
    bgMask->SetAlpha(0);
    Instance = this;
    node->SetActive(false);
}

void WomenMsg::OnBeforeStepShow(const GuideStepData& step)
{
    womenTf->SetActive(true);
    msgCanvasGroup->node->SetScale(0);
    msgCanvasGroup->SetAlpha(0);
    costomY = Math::ToInt(step.costomParam.y);
    costomZ = static_cast<Ending>(Math::ToInt(step.costomParam.z));
    // The window may have been resized.
    startX = OffScreenX();

    const Tween show = GuideTools::Sequence(this);
    // Without the slide the figure stays where the previous step left her, the backdrop keeps its
    // alpha, and the bubble pops at once.
    if (step.costomParam.x == 1) {
        womenTf->SetAnchoredPosition({startX, startPos.y});
        show.Then(Tweens::ToAnchoredPosition(womenTf, startPos, kSlideInSeconds))
            .Alongside(Tweens::ToAlpha(bgMask, 1, kFadeSeconds));
    }
    show.ThenCall([this] { PopBubble(); });
}

void WomenMsg::PopBubble()
{
    const Ref<Node> bubble = msgCanvasGroup->node;
    bubble->SetPosition(msgPosTf->Position());
    bubble->SetLocalRotation(kFirstTilt);
    bubbleSeq = GuideTools::Sequence(this)
                    .Then(Tweens::ToRotation(bubble, -kFirstTilt, kSwingSeconds))
                    .Alongside(Tweens::ToAlpha(msgCanvasGroup, 1, kSwingSeconds))
                    .Alongside(Tweens::ToScale(bubble, 1, kSwingSeconds))
                    .ThenCall([this] {
                        // Touches count from here, 0.2 seconds in, although the wobble below goes
                        // on for another 0.8 seconds.
                        isCanEnd = true;
                        TapPrompt::Await();
                    });
    // The whole swing runs through 10, -10, 3, -1, 1 and 0 degrees, so the bubble comes to rest
    // upright.
    for (const float tilt : kLaterTilts)
        bubbleSeq.Then(Tweens::ToRotation(bubble, tilt, kSwingSeconds));
}

bool WomenMsg::IsStepCanEnd(const GuideStepData& step)
{
    // Close clears isCanEnd, so a later touch during the closing animation cannot start it a
    // second time.
    if (isCanEnd && GuideTools::HasTouchBegun())
        Close(step);
    return false;
}

void WomenMsg::Close(const GuideStepData& step)
{
    isCanEnd = false;
    TapPrompt::Withdraw();
    // The next step may need the bubble before its wobble is over.
    bubbleSeq.Kill();
    bubbleSeq = GuideTools::Sequence(this).Then(Tweens::ToScale(msgCanvasGroup->node, 0, kCloseSeconds));
    if (costomY == 1) {
        bubbleSeq.Then(Tweens::ToAnchoredPosition(womenTf, {startX, startPos.y}, kFadeSeconds))
            .Alongside(Tweens::ToAlpha(bgMask, 0, kFadeSeconds))
            .ThenCall([this] {
                womenTf->SetActive(false);
                node->SetActive(false);
            });
    }
    // Runs whether she stays (after 0.1 seconds) or leaves (after 0.4). The type and sub-id are
    // copied because the step is just a reference, which need not outlive this call.
    bubbleSeq.OnDone([this, type = step.type, subId = step.subTypeId] { Finish(type, subId); });
}

void WomenMsg::Finish(GuideType type, int subId)
{
    if (costomZ == Ending::RevealIsland) {
        // The step ends after the island has risen, not before. The node is then activated again,
        // because a departing speaker has switched it off and her next step waits for it.
        RevealIsland([=, this] {
            GuideMgr::EndStep(type, subId);
            node->SetActive(true);
        });
        return;
    }
    GuideMgr::EndStep(type, subId);
    if (costomZ == Ending::ResumeFight)
        Game::battleMgr->SetIsPaused(false);
    else if (costomZ == Ending::ShowHome && OnShowEnd)
        std::exchange(OnShowEnd, nullptr)();
    else if (costomZ == Ending::ShowHome)
        Game::uiMgr->ShowPage(PageType::HomePage);
}

void WomenMsg::RevealIsland(Action onRevealed)
{
    constexpr float kTravelSeconds = 1;
    constexpr float kRiseAt = 0.2f;
    constexpr float kRiseSeconds = 0.1f;
    constexpr float kLookSeconds = 0.5f;
    const Ref<Platform> island = Game::islandMgr->GetPlatformByRowCol(0, 1);
    const auto rise = [island] {
        GuideTools::SetCameraLocked(false);
        Game::islandMgr->GetPlatformByRowCol(0, 0)->ShowBriggeWithAnim(Dir::Right);
        island->node->SetActive(true);
        island->node->SetScale(0);
        Tweens::ToScale(island->node, 1, kRiseSeconds);
    };
    const auto onArrived = [self = Ref(this), rise, onRevealed] {
        // Counted from the camera's arrival: the bridge and island start at 0.2 seconds, the
        // island is full size at 0.3, and onRevealed follows at 0.8.
        GuideTools::Sequence(self).CallAt(kRiseAt, rise).CallAt(kRiseAt + kRiseSeconds + kLookSeconds, onRevealed);
    };
    Game::sceneCameraControl->MoveToPosition(island->LeftBottom().x, 0, kTravelSeconds, onArrived, true);
}
