#pragma once

#include "engine/scene/Component.h"
#include "game/rules/Dir.h"

// One island of the campaign map.
// TODO(#6): everything; so far it has no garrison.
class Platform : public Component {
public:
    void HideBridge(Dir /*dir*/) {}
    void AddBattleUnit(int /*id*/) {}
    void RemoveBattleUnit(int /*id*/) {}
};
