#pragma once

#include "engine/scene/Component.h"

// The tutorial's engine.
// TODO(#10): everything.
class GuideMgr : public Component {
public:
    static bool IsOnGuide() { return false; }
    // Whether the tutorial is on and the new player's guide is not done.
    static bool WillGuideNewPlayer() { return false; }
};
