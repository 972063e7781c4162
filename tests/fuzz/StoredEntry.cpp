// An entry of the preferences store as the file holds it: the enciphered records and the settings that the game
// keeps in the clear, read as the game starts.

#include "device/Crypto.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "fuzz/support/Fuzzing.h"
#include "game/castle/OccupyDataMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Fuzzing::Text(data, size);
    Fuzzing::RunServices();
    Preferences& prefs = Services::Prefs();
    prefs.SetString(Crypto::Md5Hex(Fuzzing::kPlayerId), text);
    prefs.SetString(Crypto::Md5Hex(OccupyDataMgr::saveKey), text);
    // The player's volumes, which are kept in the clear.
    prefs.SetString(Fuzzing::kPlayerId + std::string("setup"), text);
    Fuzzing::StartGame();
    OccupyDataMgr::Load();
    Fuzzing::StopGame();
    return 0;
}
