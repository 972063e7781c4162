#pragma once

#include <string>

class DynamicPacket;

// Fills the tables from the configuration file.
class ConfigManager {
public:
    // Below the read-only data folder.
    static constexpr const char* kConfigFile = "/Config/Config.data";

    // Throws when the file is missing, cut off or damaged.
    static void LoadConfig(const std::string& path);
    static void Deserialize(DynamicPacket& packet);
};
