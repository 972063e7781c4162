#include "game/guide/GuideMgr.h"

#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/guide/GuideMask.h"
#include "game/guide/GuideTools.h"
#include "game/guide/GuideTypeRegister.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"
#include "game/ui/behaviours/BhvIdleTweens.h"

#include <algorithm>

REGISTER_COMPONENT(GuideMgr);

const StaticReset GuideMgr::reset(Lifetime::Scene, steps, curStepIndex, guideKey);

namespace {

constexpr const char* kNewPlayerGuide = "guide_new_player";

// Before a step without a target is shown.
constexpr float delayShowTime = 0.5f;
constexpr float kBetweenSteps = 0.05f;
constexpr float kOverlayLingers = 1;

// Seconds into the show of a step.
constexpr float kHandAt = 0.8f;
constexpr float kTipAt = 1;
constexpr float kTipGrowSeconds = 0.3f;
constexpr float kFullyShownAt = 1.3f;

constexpr Vec2 kShadowBelow{0, -5};
constexpr float kHalfTurn = 180;

// How a node's place and size follow its canvas's size, per pixel that the canvas grows: the part of its anchors
// that is tied to the canvas's edges.
struct Following {
    Vec2 place;
    Vec2 size{1, 1};
};

Following FollowingOfCanvas(const Node& node, const Node& canvas)
{
    const Ref<Node> parent = node.Parent();
    if (&node == &canvas || !parent)
        return {};
    const Following above = FollowingOfCanvas(*parent, canvas);
    const Vec2 span = node.AnchorMax() - node.AnchorMin();
    const Vec2 fromParentsPivot = node.AnchorMin() + span * node.Pivot() - parent->Pivot();
    const float parentsScale = parent->WorldScale().x / canvas.WorldScale().x;
    return {above.place + above.size * fromParentsPivot * parentsScale, above.size * span};
}

// How far a control on a canvas stands from its place in a window of the design's shape, in the space of another node
// of that canvas. The tips of the steps are placed for that shape, and follow the controls at the window's edges.
Vec2 ShiftFromDesign(const Node& target, const Node& space)
{
    const Ref<Canvas> canvas = Canvas::Of(target);
    if (!canvas || canvas != Canvas::Of(space))
        return {};
    const Node& root = *canvas->node;
    const Vec2 growth = root.Size() - Screen::kDesignSize;
    return (FollowingOfCanvas(target, root).place - FollowingOfCanvas(space, root).place) * growth;
}

} // namespace

void GuideMgr::Bind(Binder& bind)
{
    BIND_REQUIRED(guideMask, tipTf, tipText, tipBgShadow, tipArrowShadow, tipArrowLRShadow, handTf, arrowTf);
    BIND_FIELDS(IsSkipGuide);
}

void GuideMgr::OnCreate()
{
    instance = this;
}

// Not before its parts have been created: the mask takes its colour then.
void GuideMgr::OnStart()
{
    if (isGuiding)
        return;
    node->SetActive(false);
    guideMask->ResetMask();
}

bool GuideMgr::IsSwitchedOn()
{
    return instance && !IsSkipGuide && !Game::gameMgr->isGuide;
}

bool GuideMgr::IsOnGuide()
{
    return instance && instance->isGuiding && !Game::gameMgr->isGuide;
}

bool GuideMgr::IsGuiding(GuideType type, int subId)
{
    const auto step = IsOnGuide() ? CurrentStep() : nullptr;
    return step && step->type == type && step->subTypeId == subId;
}

bool GuideMgr::IsGuidingStep(const GuideStepData* step)
{
    return step != nullptr && IsOnGuide() && CurrentStep().get() == step;
}

bool GuideMgr::IsOnScreen(const GuideTypeRegister& target)
{
    const Node& mask = *instance->guideMask->node;
    return mask.LocalRect().Contains(target.PositionIn(mask));
}

bool GuideMgr::IsDone(const std::string& key)
{
    return Services::Prefs().GetInt(key) == 1;
}

bool GuideMgr::WillGuideNewPlayer()
{
    return IsSwitchedOn() && !IsDone(kNewPlayerGuide);
}

std::shared_ptr<const GuideStepData> GuideMgr::CurrentStep()
{
    if (!steps || curStepIndex >= steps->steps.size())
        return nullptr;
    return {steps, &steps->steps[curStepIndex]};
}

bool GuideMgr::StartGuide(const std::string& key, GuideScript script)
{
    Log::Debug("引导==" + key);
    if (instance && IsSkipGuide)
        Log::Debug("引导功能已关闭");
    if (!IsSwitchedOn())
        return false;
    if (instance->isGuiding) {
        Log::Error("StartGuide 正在引导中");
        return false;
    }

    instance->endDelay.Kill();
    Log::Debug("StartGuide--->" + key);
    instance->isGuiding = true;
    guideKey = key;
    steps = std::move(script);
    ShowGuide();
    curStepIndex = 0;
    instance->ResetShow();
    SetTouchBlockType(TouchBlockType::All);
    GuideTools::Delay(instance, 0, SetStep);
    AnalyticsMgr::LogEvent("guide_start", "key", key);
    return true;
}

void GuideMgr::SetStep()
{
    if (!IsOnGuide())
        return;
    const auto step = CurrentStep();
    const auto target = GuideTypeRegister::GetTypeRegister(step->type, step->subTypeId);
    if (target && target->data != step) {
        instance->guideTypeRegister = target;
        target->data = step;
        target->OnStepWillStart();
    }
    instance->endStepDelay.Kill();
}

void GuideMgr::ShowStep(GuideType type, int subId)
{
    const auto step = CurrentStep();
    if (step)
        Log::Debug("ShowStep Type =>" + NameOf(step->type) + "-" + step->id);
    if (!IsGuiding(type, subId)) {
        Log::Error("ShowStep 类型不一致" + NameOf(type));
        return;
    }
    AnalyticsMgr::LogEvent("guide_show_step", "id", guideKey + "_" + step->id);
    TrackingMgr::LogEvent("guide_show_step", "id", Format("{0}_{1}_{2}", guideKey, curStepIndex, step->id));
    SetTouchBlockType(TouchBlockType::All);

    const Ref<GuideTypeRegister> target = instance->guideTypeRegister;
    if (target)
        target->OnStepStart();
    instance->stepShowDelaySeq.Kill();
    instance->stepShowDelaySeq = GuideTools::Delay(instance, target ? target->delayShowTime : delayShowTime,
                                                   [step] { instance->Present(*step); });
}

void GuideMgr::Present(const GuideStepData& step)
{
    const Ref<GuideTypeRegister> target = guideTypeRegister;
    if (target)
        target->OnBeforeStepShow();
    SetTouchBlockType(step.touchBlockType);
    ShowGuideInternal(step, [target] {
        if (target)
            target->OnAfterStepShow();
    });
}

void GuideMgr::EndStep(GuideType type, int subId)
{
    if (!IsGuiding(type, subId)) {
        Log::Error("EndStep 类型不一致" + NameOf(type));
        return;
    }
    instance->stepShowDelaySeq.Kill();
    const Ref<GuideTypeRegister> target = instance->guideTypeRegister;
    if (target)
        target->OnStepEnd();
    const bool keepsBlocking = target && target->IsEndBlockTouch;

    ++curStepIndex;
    instance->ResetShow();
    if (!CurrentStep()) {
        EndGuide();
        return;
    }
    SetTouchBlockType(TouchBlockType::All);
    instance->endStepDelay = GuideTools::Delay(instance, kBetweenSteps, [keepsBlocking] {
        if (!keepsBlocking)
            SetTouchBlockType(TouchBlockType::None);
        SetStep();
    });
}

void GuideMgr::EndGuide()
{
    Log::Debug("EndGuide---->" + guideKey);
    Services::Prefs().SetInt(guideKey, 1);
    instance->Stop();
    AnalyticsMgr::LogEvent("guide_finish", "key", guideKey);
}

void GuideMgr::PostponeGuide()
{
    if (const Ref<GuideTypeRegister> target = instance->guideTypeRegister; target && target->data)
        target->OnStepEnd();
    instance->Stop();
}

void GuideMgr::Stop()
{
    isGuiding = false;
    stepShowDelaySeq.Kill();
    endStepDelay.Kill();
    ResetShow();
    SetTouchBlockType(TouchBlockType::None);
    endDelay.Kill();
    endDelay = GuideTools::Delay(this, kOverlayLingers, HideGuide);
}

void GuideMgr::HideGuide()
{
    instance->node->SetActive(false);
}

void GuideMgr::ShowGuide()
{
    instance->node->SetActive(true);
}

void GuideMgr::SetTouchBlockType(TouchBlockType type)
{
    instance->guideMask->SetTouchBlockType(type);
}

// A step may end in the middle of its show, which must not go on into the next one.
void GuideMgr::ResetShow()
{
    showSeq.Kill();
    shownAt.reset();
    guideMask->ResetMask();
    tipTf->SetActive(false);
    arrowTf->SetActive(false);
    handTf->node->SetActive(false);
}

void GuideMgr::ShowGuideInternal(const GuideStepData& step, Action onFinished)
{
    ShowGuide();
    const Ref<GuideTypeRegister> target = guideTypeRegister;
    const Vec2 halfScreen{static_cast<float>(Math::ToInt(Screen::Width()) / 2),
                          static_cast<float>(Math::ToInt(Screen::Height()) / 2)};
    const Rect hole = target ? target->GetRectRalativeTransform(guideMask->node)
                             : Rect{{-halfScreen.x, halfScreen.y}, Screen::Size()};
    const HandType handType = target ? target->handType : HandType::None;
    const Vec2 handOffset = target ? target->handPosOffset : Vec2{};
    guideMask->SetArean(hole, step.maskType, !target || target->isButton ? MaskType::Rect : MaskType::Circle);
    handTf->node->Parent()->SetLocalPosition({});
    if (target && step.type != GuideType::WomenMsg)
        shownAt = target->PositionIn(*guideMask->node);

    showSeq.Kill();
    showSeq = GuideTools::Sequence(this);
    ShowTip(step, target && shownAt ? ShiftFromDesign(*target->node, *guideMask->node) : Vec2{});
    // The target may have moved by then, and the hand's holder with it.
    showSeq.CallAt(kTipAt, [=, this] { AimTipArrow(hole.Center().x + handTf->node->Parent()->LocalPosition().x); });
    handMoveSeq.Kill();
    handTf->node->SetActive(false);
    showSeq.CallAt(handType == HandType::Move ? 0 : kHandAt,
                   [=, this] { ShowHand(step, handType, hole.Center(), handOffset); });
    showSeq.CallAt(kFullyShownAt, std::move(onFinished));
    arrowTf->SetActive(handType == HandType::Move);
}

// The hole and the hand stay on a target that moves. One that has gone must not leave the player shut out: its step is
// shown again when it is back.
void GuideMgr::AfterUpdate()
{
    if (!shownAt)
        return;
    const Ref<GuideTypeRegister> target = guideTypeRegister;
    if (!target || !target->IsLive()) {
        ResetShow();
        SetTouchBlockType(TouchBlockType::None);
        if (target)
            target->OnStepWithdrawn();
        return;
    }
    const Vec2 position = target->PositionIn(*guideMask->node);
    const Vec2 moved = position - *std::exchange(shownAt, position);
    const Ref<Node> handHolder = handTf->node->Parent();
    guideMask->MoveHole(moved);
    handHolder->SetLocalPosition(handHolder->LocalPosition() + moved);
    tipTf->SetLocalPosition(tipTf->LocalPosition() + moved);
    KeepTipOnScreen();
}

void GuideMgr::ShowTip(const GuideStepData& step, Vec2 shift)
{
    tipTf->SetActive(!step.msgKey.empty());
    if (step.msgKey.empty())
        return;
    tipText->SetKey(step.msgKey);
    // The bubble fits its words, and is kept on the screen by its fitted size.
    Layout::Rebuild(*tipTf);
    const bool isSpeakers = step.type == GuideType::WomenMsg;
    if (!isSpeakers)
        tipTf->SetAnchoredPosition(step.msgPos + shift);

    const bool pointsUp = step.msgArrowDir == Dir::Up;
    const bool isUpright = pointsUp || step.msgArrowDir == Dir::Down;
    if (isUpright || step.msgArrowDir == Dir::Left || step.msgArrowDir == Dir::Right) {
        const Ref<Node> background = tipBgShadow->node;
        tipBgShadow->shadow = pointsUp ? -kShadowBelow : kShadowBelow;
        tipArrowShadow->shadow = pointsUp ? Vec2{} : kShadowBelow;
        background->SetPivot(isUpright ? Vec2{0.5f, 0} : Vec2{0, 0.5f});
        tipArrowShadow->node->SetActive(isUpright);
        tipArrowLRShadow->node->SetActive(!isUpright);
        if (isUpright)
            tipTf->SetAnchoredPosition(tipTf->AnchoredPosition() +
                                       background->AnchoredPosition() * (pointsUp ? 1 : -1));
    }
    tipTf->SetLocalRotation(pointsUp ? kHalfTurn : 0);
    tipText->node->SetLocalRotation(-tipTf->LocalRotation());

    if (!isSpeakers) {
        KeepTipOnScreen();
        tipTf->SetScale(0);
        showSeq.At(kTipAt, Tweens::ToScale(tipTf, 1, kTipGrowSeconds));
    }
}

// A tip placed for the design's shape may reach beyond the edges of a narrower window, or follow its target there.
void GuideMgr::KeepTipOnScreen()
{
    constexpr float kMargin = 8;
    const Ref<Node> bubble = tipBgShadow->node;
    const Rect local = bubble->LocalRect();
    const Vec2 centre = local.Center() + bubble->LocalPosition();
    const Vec2 bubbleCentre = tipTf->LocalPosition() + (tipTf->LocalRotation() == 0 ? centre : -centre);
    const Rect room = tipTf->Parent()->LocalRect();
    const Vec2 lowest = room.min + local.size / 2 + Vec2::All(kMargin);
    const Vec2 highest = room.Max() - local.size / 2 - Vec2::All(kMargin);
    const Vec2 kept{std::clamp(bubbleCentre.x, lowest.x, std::max(lowest.x, highest.x)),
                    std::clamp(bubbleCentre.y, lowest.y, std::max(lowest.y, highest.y))};
    tipTf->SetLocalPosition(tipTf->LocalPosition() + kept - bubbleCentre);
}

// The bubble cannot stand centred on a target at the screen's edge, so its upright arrow slides along it.
void GuideMgr::AimTipArrow(float targetX)
{
    constexpr float kCornerRoom = 48;
    const float reach = std::max(tipBgShadow->node->LocalRect().size.x / 2 - kCornerRoom, 0.0f);
    const float offset = std::clamp(targetX - tipTf->LocalPosition().x, -reach, reach);
    const Ref<Node> arrow = tipArrowShadow->node;
    arrow->SetAnchoredPosition({tipTf->LocalRotation() == 0 ? offset : -offset, arrow->AnchoredPosition().y});
}

void GuideMgr::ShowHand(const GuideStepData& step, HandType handType, Vec2 holeCenter, Vec2 offset)
{
    const Ref<Node> hand = handTf->node;
    hand->SetActive(handType != HandType::None);
    if (handType == HandType::Move) {
        handMoveSeq = SlideForever(offset, {step.costomParam.x, step.costomParam.y});
        return;
    }
    handTf->SetAlpha(1);
    hand->SetLocalPosition(holeCenter + offset);
    hand->SetScale(1);
    hand->SetLocalRotation(!step.msgKey.empty() && step.msgArrowDir == Dir::Down ? kHalfTurn : 0);
    handMoveSeq = TapForever(hand);
}

Tween GuideMgr::SlideForever(Vec2 from, Vec2 to)
{
    constexpr float kRaisedScale = 1.3f;
    const Ref<Node> hand = handTf->node;
    hand->SetLocalPosition(from);
    hand->SetLocalRotation(0);
    hand->SetScale(kRaisedScale);
    return GuideTools::Sequence(hand)
        .Then(Tweens::ToScale(hand, kRaisedScale, 0))
        .Then(Tweens::ToLocalPosition(hand, from, 0))
        .Then(Tweens::ToAlpha(handTf, 1, 0.1f))
        .Then(Tweens::ToScale(hand, 1, 0.2f))
        .ThenWait(0.1f)
        .Then(Tweens::ToLocalPosition(hand, to, 0.6f))
        .ThenWait(0.5f)
        .Then(Tweens::ToAlpha(handTf, 0, 0.1f))
        .ThenWait(1)
        .SetRounds(Tween::kForever);
}
