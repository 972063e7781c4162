// The player's saved record, deciphered, as the whole game starts on it and shows its first seconds: the loading,
// the map of the record's group and the home page.

#include "device/DeviceInfo.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "fuzz/support/Fuzzing.h"
#include "game/data/CryptoPrefs.h"
#include "play/Driver.h"

namespace {

constexpr float kSecondsShown = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Driver driver{{.dataFolder = Fuzzing::Folder().Path()}, 1};
    {
        const Services services(Fuzzing::Folder().Path(), Services::Mode::Headless);
        Services::Prefs().DeleteAll();
        CryptoPrefs::SetString(Services::Device().UniqueId(), Fuzzing::Text(data, size));
    }
    driver.RunSeconds(kSecondsShown);
    driver.Stop();
    return 0;
}
