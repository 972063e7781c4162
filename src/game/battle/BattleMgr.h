#pragma once

#include "engine/core/Ref.h"

// Runs the fight between the armies of two islands.
// TODO(#7): everything.
class BattleMgr : public Object {
public:
    void Init() {}
    void Tick(float /*dt*/) {}
    void Clear() {}
};
