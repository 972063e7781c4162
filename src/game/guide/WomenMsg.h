#pragma once

#include "engine/tween/Tween.h"
#include "game/guide/GuideStepData.h"
#include "game/guide/StepCustom.h"

class CanvasGroup;
class Image;

// The tutorial's speaker: she slides in over a backdrop and talks in the overlay's bubble, which a touch closes. Her
// steps wait until someone activates this node.
//
// A step's x is 1 when she slides in first, its y is 1 when she leaves afterwards, and its z is an Ending.
class WomenMsg : public StepCustom {
public:
    static inline Ref<WomenMsg> Instance;

    void Bind(Binder& bind) override;
    // Always false: she ends her steps herself.
    bool IsStepCanEnd(const GuideStepData& step) override;
    void OnStepWillStart(const GuideStepData&) override { isCanEnd = false; }
    void OnBeforeStepShow(const GuideStepData& step) override;

    // Runs once, in place of showing the home page.
    Action OnShowEnd;

private:
    enum class Ending { Plain, RevealIsland, ShowHome, ResumeFight };

    void OnCreate() override;

    void PopBubble();
    void Close(const GuideStepData& step);
    void Finish(GuideType type, int subId);
    void RevealIsland(Action onRevealed);

    Ref<Image> bgMask;
    Ref<Node> womenTf;
    Ref<CanvasGroup> msgCanvasGroup;
    Ref<Node> msgPosTf;

    // Where the figure rests, and its x off the screen.
    Vec2 startPos;
    float startX = 0;
    int costomY = 0;
    Ending costomZ = Ending::Plain;
    bool isCanEnd = false;
    Tween bubbleSeq;
};
