/*
 * Answers two questions about the device, its id and its network state, each of which a headless
 * run settles without asking the machine. The id lives in the preferences, and the network setting
 * is read once, at construction.
 */
#include "device/DeviceInfo.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "device/AppSettings.h"
#include "device/Crypto.h"
#include "device/Preferences.h"

namespace {

constexpr const char* kIdKey = "platform.deviceId";
constexpr const char* kHeadlessId = "00000000000000000000000000000001";
constexpr size_t kIdBytes = 16;

bool IsAnyInterfaceUp()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool isUp = false;
    // Of the three flags exactly up and running may be set: a loopback that is up has all three
    // and does not match.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        isUp |= (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    freeifaddrs(interfaces);
    return isUp;
}

} // namespace

DeviceInfo::DeviceInfo(const AppSettings& settings, Preferences& preferences, bool isHeadless)
    : preferences(preferences), isHeadless(isHeadless)
{
    const std::string& reachable = settings.Text("network.reachable");
    // "auto" leaves the optional empty, so that IsNetworkReachable decides at each call.
    if (reachable == "yes" || reachable == "no")
        forcedReachability = reachable == "yes";
    else if (reachable != "auto")
        settings.Reject("network.reachable", "auto, yes or no");
}

std::string DeviceInfo::UniqueId()
{
    // An empty text counts as no id. One already stored is kept, headless or not; a new random one
    // has 32 digits for its 16 bytes.
    if (preferences.GetString(kIdKey).empty())
        preferences.SetString(kIdKey, isHeadless ? kHeadlessId : Crypto::RandomHex(kIdBytes));
    return preferences.GetString(kIdKey);
}

bool DeviceInfo::IsNetworkReachable() const
{
    // A forced answer comes before the headless one, and only then are the interfaces asked.
    return forcedReachability ? *forcedReachability : isHeadless || IsAnyInterfaceUp();
}
