#pragma once

#include <string>

// Makes the game's root with its managers and loads the player, as the game starts, but shows no page. The services
// must be running.
void StartGameRoot(const std::string& playerId);
