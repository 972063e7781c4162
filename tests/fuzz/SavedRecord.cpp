// The text of a saved record, as the store deciphers it: the player's, the ladder's and the castle mode's, read
// as the game starts. Whatever cannot be read is set aside, and the game starts afresh.

#include "fuzz/support/Fuzzing.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/data/CryptoPrefs.h"
#include "game/pvp/UserPvpData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Fuzzing::Text(data, size);
    Fuzzing::RunServices();
    for (const std::string& key :
         {std::string(Fuzzing::kPlayerId), UserPvpData::kSaveKeyPrefix + std::string(Fuzzing::kPlayerId),
          std::string(OccupyDataMgr::saveKey)})
        CryptoPrefs::SetString(key, text);
    Fuzzing::StartGame();
    OccupyDataMgr::Load();
    Fuzzing::StopGame();
    return 0;
}
