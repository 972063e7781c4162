#pragma once

#include "engine/scene/Component.h"

// The farm on an island's adornment.
// TODO(#9): everything.
class Farm : public Component {
public:
    void ReInitFarm(bool /*isPlayer*/) {}
    void Clear() {}
    void SetIsFighting(bool /*isFighting*/) {}
    void ChangeToPlayer() {}
};
