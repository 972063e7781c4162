#pragma once

#include "engine/core/Ref.h"

class Platform;

// The two guides that begin with a campaign fight.
// TODO(#10): everything.
class WallDefenseTrigger {
public:
    static void OnStartBattle(Ref<Platform> /*player*/, Ref<Platform> /*target*/) {}
};

class CallHelpTrigger {
public:
    static void OnStartBattle(Ref<Platform> /*player*/, Ref<Platform> /*target*/) {}
};
