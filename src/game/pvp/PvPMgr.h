#pragma once

#include "engine/core/Ref.h"

// Sets up a PVP fight on the arena.
// TODO(#11): everything.
class PvPMgr : public Object {
public:
    void Init() {}
};
