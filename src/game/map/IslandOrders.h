#pragma once

#include "engine/core/Callback.h"
#include "game/map/MsgPlatformData.h"

#include <optional>

// Which orders a tapped island offers: the camp, another of the player's, or the enemy's.
enum class ShowBtnStatus { Info, Move, InfoAndBattle, None };

// What the player can do with a tapped island, from its menu or from a page. `onGiven` runs when the army has its
// order, which may be after a prompt, or never.
namespace IslandOrders {

ShowBtnStatus StatusOf(const std::optional<MsgPlatformData>& tapped);
void ShowInfo(const MsgPlatformData& tapped);
void Move(Ref<Platform> island, Action onGiven);
// Warns of the island that calls for help, and of an army that is far from full.
void Attack(Ref<Platform> island, Action onGiven);

} // namespace IslandOrders
