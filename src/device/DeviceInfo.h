#pragma once

#include <optional>
#include <string>

class AppSettings;
class Preferences;

// Who this device is, and whether it is online.
class DeviceInfo {
public:
    DeviceInfo(const AppSettings& settings, Preferences& preferences, bool isHeadless);

    // Random, made once and kept: it tells nothing about the machine.
    std::string UniqueId();
    // Whether a network interface other than the loopback is up, unless the settings force an answer.
    bool IsNetworkReachable() const;

private:
    Preferences& preferences;
    bool isHeadless;
    std::optional<bool> forcedReachability;
};
