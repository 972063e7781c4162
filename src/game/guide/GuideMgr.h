#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/guide/GuideStepData.h"

class Graphic;
class GuideMask;
class GuideTypeRegister;
class Image;
class LocalizationText;

// The tutorial's engine, on its overlay. It walks the player through a script of steps, each pointing at a registered
// target with a mask, a bubble and a hand, and remembers the guides that are done. The target tells it when to show
// its step and when that has ended.
class GuideMgr : public Component {
public:
    static Ref<GuideMgr> Instance() { return instance; }

    void Bind(Binder& bind) override;

    // False when the tutorial is off or a guide is running.
    static bool StartGuide(const std::string& key, GuideScript script);
    // Also cuts a guide short. Either way it counts as done.
    static void EndGuide();
    // Stops the running guide without counting it as done, so that its trigger can start it again.
    static void PostponeGuide();
    static bool IsDone(const std::string& key);

    // Binds the current step to its target, when that is registered.
    static void SetStep();
    static void ShowStep(GuideType type, int subId);
    static void EndStep(GuideType type, int subId);

    static bool IsOnGuide();
    // Of the running guide, or of the last.
    static const std::string& GuideKey() { return guideKey; }
    static bool IsGuiding(GuideType type, int subId);
    static bool IsGuidingStep(const GuideStepData* step);
    // Whether a target's middle lies on the screen.
    static bool IsOnScreen(const GuideTypeRegister& target);
    static std::shared_ptr<const GuideStepData> CurrentStep();
    // Whether the tutorial is on and the new player's guide is not done.
    static bool WillGuideNewPlayer();

    // The overlay only; the guide goes on.
    static void HideGuide();
    static void ShowGuide();
    static void SetTouchBlockType(TouchBlockType type);

    // While this is set no guide starts.
    static inline bool IsSkipGuide = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void AfterUpdate() override;

    static bool IsSwitchedOn();

    void Stop();
    void Present(const GuideStepData& step);
    void ShowGuideInternal(const GuideStepData& step, Action onFinished);
    // The tip of a step with a target is moved by the shift.
    void ShowTip(const GuideStepData& step, Vec2 shift);
    void KeepTipOnScreen();
    void AimTipArrow(float targetX);
    void ShowHand(const GuideStepData& step, HandType handType, Vec2 holeCenter, Vec2 offset);
    Tween SlideForever(Vec2 from, Vec2 to);
    void ResetShow();

    static inline Ref<GuideMgr> instance;
    static inline GuideScript steps;
    static inline std::size_t curStepIndex = 0;
    static inline std::string guideKey;
    static const class StaticReset reset;

    Ref<GuideMask> guideMask;
    Ref<Node> tipTf;
    Ref<LocalizationText> tipText;
    // The bubble's background, its arrow that points up or down, and the one that points sideways.
    Ref<Graphic> tipBgShadow;
    Ref<Graphic> tipArrowShadow;
    Ref<Graphic> tipArrowLRShadow;
    // Its parent holds nothing else, and follows the target.
    Ref<Image> handTf;
    Ref<Node> arrowTf;

    bool isGuiding = false;
    Ref<GuideTypeRegister> guideTypeRegister;
    // Where the target of the step on show was last seen, in the mask's space.
    std::optional<Vec2> shownAt;
    Tween handMoveSeq;
    Tween showSeq;
    Tween endDelay;
    Tween stepShowDelaySeq;
    Tween endStepDelay;
};
