#pragma once

#include "engine/scene/Component.h"
#include "game/guide/GuideStepData.h"

// The tutorial's engine.
// TODO(#10): everything.
class GuideMgr : public Component {
public:
    static bool IsOnGuide() { return false; }
    static bool IsGuiding(GuideType /*type*/, int /*subId*/) { return false; }
    static bool IsGuidingStep(const GuideStepData* /*step*/) { return false; }
    static void SetStep() {}
    static void ShowStep(GuideType /*type*/, int /*subId*/) {}
    static void EndStep(GuideType /*type*/, int /*subId*/) {}
    static void EndGuide() {}
    static void HideGuide() {}
    static void ShowGuide() {}
    // Whether the tutorial is on and the new player's guide is not done.
    static bool WillGuideNewPlayer() { return false; }
};
