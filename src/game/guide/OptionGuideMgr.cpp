/*
 * Shows a hint hand over a target after half a second and takes it away at the next press.
 * ShowStep filters repeats and passes on to ShowGuideType, which checks the target and starts the
 * delay; PointAt then places the hand. These calls share static state, which Hide puts back.
 */
#include "game/guide/OptionGuideMgr.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTypeRegister.h"
#include "game/guide/StepCustom.h"
#include "game/ui/behaviours/BhvIdleTweens.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(OptionGuideMgr);

const StaticReset OptionGuideMgr::reset(Lifetime::Scene, curStep, isGuiding);

namespace {

constexpr float kShowDelay = 0.5f;

bool AreHintsWanted()
{
    return !GuideMgr::IsOnGuide() && Game::user->StageGroup() != 1;
}

} // namespace

void OptionGuideMgr::Bind(Binder& bind)
{
    BIND_REQUIRED(handTf);
}

bool OptionGuideMgr::ShowStep(const GuideStepData& step)
{
    if (!AreHintsWanted() || isGuiding || &step == curStep)
        return false;
    // Remembered before the target is checked, so a step that was refused is not tried again until
    // Hide clears it or another step takes its place.
    curStep = &step;
    return ShowGuideType(step.type, step.subTypeId, !step.msgKey.empty() && step.msgArrowDir == Dir::Down);
}

bool OptionGuideMgr::ShowGuideType(GuideType type, int subId, bool rotate)
{
    if (!optionGuideMgr || !AreHintsWanted())
        return false;
    const auto target = GuideTypeRegister::GetTypeRegister(type, subId);
    if (!target || !target->node->IsActiveInTree())
        return false;
    if (const auto button = target->Get<ButtonExpand>(); button && button->IsGray())
        return false;

    // Set before the hand appears, so that ShowStep turns down other hints during the delay.
    isGuiding = true;
    optionGuideMgr->delayedShow.Kill();
    optionGuideMgr->delayedShow = Tweens::Delay(optionGuideMgr, kShowDelay, [=] {
                                      optionGuideMgr->PointAt(target, rotate);
                                  }).SetClock(TweenClock::Frame);
    return true;
}

void OptionGuideMgr::PointAt(Ref<GuideTypeRegister> target, bool rotate)
{
    // A list may have been rebuilt in the meantime.
    if (!target) {
        // This also clears isGuiding, which would otherwise keep ShowStep refusing.
        Hide();
        return;
    }
    handTf->SetLocalPosition(target->GetRectRalativeTransform(node).Center() + target->handPosOffset);
    handTf->SetLocalRotation(rotate ? 180 : 0);
    handTf->SetScale(1);
    handTf->SetActive(true);
    handMoveSeq.Kill();
    handMoveSeq = TapForever(handTf);
}

bool OptionGuideMgr::IsStepCanShow(const GuideStepData& step)
{
    const auto target = GuideTypeRegister::GetTypeRegister(step.type, step.subTypeId);
    if (!target)
        return false;
    const auto custom = target->Get<StepCustom>();
    // A target without a custom step cannot tell that its step is done, so the hint counts as
    // still useful.
    return !custom || !custom->IsStepCanEnd(step);
}

void OptionGuideMgr::Hide()
{
    if (!optionGuideMgr)
        return;
    optionGuideMgr->delayedShow.Kill();
    optionGuideMgr->handTf->SetActive(false);
    handMoveSeq.Kill();
    curStep = nullptr;
    isGuiding = false;
}

void OptionGuideMgr::AfterUpdate()
{
    // A press counts only while the hand is active, so one during the delay of a first hint does
    // not cancel it.
    if (handTf->IsActiveItself() && Input::WasPointerPressed())
        Hide();
}
