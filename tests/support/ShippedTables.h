#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "game/config/ConfigManager.h"

inline std::string ShippedConfigPath()
{
    return Resources::Folder() + ConfigManager::kConfigFile;
}

// Fills the tables as the game does. A test may then change rows through Dict(); the next test starts empty again.
inline void LoadShippedTables()
{
    ConfigManager::LoadConfig(ShippedConfigPath());
}
