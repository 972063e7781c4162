#pragma once

#include "engine/scene/Component.h"

class Platform;

// The campaign map: the islands of the current stage group.
// TODO(#6): everything but the camp.
class IslandManager : public Component {
public:
    // The camp: the island on which the player's army stands.
    Ref<Platform> playerPlatform;
};
