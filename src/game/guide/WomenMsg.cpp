#include "game/guide/WomenMsg.h"

#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleMgr.h"
#include "game/frame/Game.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTools.h"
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
    if (step.costomParam.x == 1) {
        womenTf->SetAnchoredPosition({startX, startPos.y});
        show.Append(Tweens::AnchoredMove(womenTf, startPos, kSlideInSeconds))
            .Join(Tweens::Fade(bgMask, 1, kFadeSeconds));
    }
    show.AppendCallback([this] { PopBubble(); });
}

void WomenMsg::PopBubble()
{
    const Ref<Node> bubble = msgCanvasGroup->node;
    bubble->SetPosition(msgPosTf->Position());
    bubble->SetLocalRotation(kFirstTilt);
    bubbleSeq = GuideTools::Sequence(this)
                    .Append(Tweens::Rotate(bubble, -kFirstTilt, kSwingSeconds))
                    .Join(Tweens::Fade(msgCanvasGroup, 1, kSwingSeconds))
                    .Join(Tweens::Scale(bubble, 1, kSwingSeconds))
                    .AppendCallback([this] { isCanEnd = true; });
    for (const float tilt : kLaterTilts)
        bubbleSeq.Append(Tweens::Rotate(bubble, tilt, kSwingSeconds));
}

bool WomenMsg::IsStepCanEnd(const GuideStepData& step)
{
    if (isCanEnd && GuideTools::HasTouchBegun())
        Close(step);
    return false;
}

void WomenMsg::Close(const GuideStepData& step)
{
    isCanEnd = false;
    // The next step may need the bubble before its wobble is over.
    bubbleSeq.Kill();
    bubbleSeq = GuideTools::Sequence(this).Append(Tweens::Scale(msgCanvasGroup->node, 0, kCloseSeconds));
    if (costomY == 1) {
        bubbleSeq.Append(Tweens::AnchoredMove(womenTf, {startX, startPos.y}, kFadeSeconds))
            .Join(Tweens::Fade(bgMask, 0, kFadeSeconds))
            .AppendCallback([this] {
                womenTf->SetActive(false);
                node->SetActive(false);
            });
    }
    bubbleSeq.OnComplete([this, type = step.type, subId = step.subTypeId] { Finish(type, subId); });
}

void WomenMsg::Finish(GuideType type, int subId)
{
    if (costomZ == Ending::RevealIsland) {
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
        Tweens::Scale(island->node, 1, kRiseSeconds);
    };
    const auto onArrived = [self = Ref(this), rise, onRevealed] {
        GuideTools::Sequence(self)
            .InsertCallback(kRiseAt, rise)
            .InsertCallback(kRiseAt + kRiseSeconds + kLookSeconds, onRevealed);
    };
    Game::sceneCameraControl->MoveToPosition(island->LeftBottom().x, 0, kTravelSeconds, onArrived, true);
}
