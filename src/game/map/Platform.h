#pragma once

#include "engine/scene/Component.h"

// One island of the campaign map.
// TODO(#6): everything; so far it has no garrison.
class Platform : public Component {
public:
    void AddBattleUnit(int /*id*/) {}
    void RemoveBattleUnit(int /*id*/) {}
};
