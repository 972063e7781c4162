#pragma once

#include "engine/scene/Component.h"
#include "game/guide/GuideStepData.h"

#include <map>

class StepCustom;

// Marks its node as something that a step of the tutorial can point at. While such a step is current, the target
// decides when it is shown and when it has ended.
class GuideTypeRegister : public Component {
public:
    void Bind(Binder& bind) override;

    // Sub id 0 is the only target of its type. Nothing, and a warning, when none is registered.
    static Ref<GuideTypeRegister> GetTypeRegister(GuideType type, int subId);

    void Register();
    void DeRegister();

    // For the guide engine.
    bool IsStepCanStart() const;
    void OnStepWillStart();
    void OnStepStart();
    void OnBeforeStepShow();
    void OnAfterStepShow();
    void OnStepEnd();
    void OnStepWithdrawn() { isShowing = isShowFinished = false; }
    // Its rectangle in the mask's space, also when it stands on the map.
    Rect GetRectRalativeTransform(Ref<Node> mask) const;
    Vec2 PositionIn(const Node& mask) const;
    // As much of it as each list that holds it can show, and its middle on the screen.
    bool IsInView() const;

    void OnTapped();

    bool isSingle = true;
    // Otherwise its owner calls Register.
    bool isAutoRegiterOnStart = true;
    GuideType type = GuideType::None;
    // Touches stay blocked from the end of its step until the next is shown.
    bool IsEndBlockTouch = false;
    float delayShowTime = 0.5f;
    HandType handType = HandType::Clicked;
    Vec2 handPosOffset;
    bool isClickAnywhereEnd = false;

    bool isButton = false;
    int subId = 0;
    // The step that is bound to it.
    std::shared_ptr<const GuideStepData> data;

private:
    void OnStart() override;
    void AfterUpdate() override;
    void OnDestroyed() override { DeRegister(); }

    void RegisterAsSingle();
    void RegisterAsOneOfMany();
    void TellCustom(void (StepCustom::*hook)(const GuideStepData&));
    // Scrolls the lists that hold it; a custom step may move a camera.
    void BringIntoView();

    static inline std::map<GuideType, Ref<GuideTypeRegister>> type2RectTfDict;
    static inline std::map<GuideType, std::map<int, Ref<GuideTypeRegister>>> type2MultyRectTfDict;
    static const class StaticReset reset;

    bool isShowing = false;
    bool isShowFinished = false;
    Ref<StepCustom> custom;
};
