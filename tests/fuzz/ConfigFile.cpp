// The tables' file, Config/Config.data. The game refuses to start on one that is cut off or damaged.

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "fuzz/support/Fuzzing.h"
#include "game/config/ConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Fuzzing::Folder() / "Config.data";
    Files::Write(path, Fuzzing::Text(data, size));
    try {
        ConfigManager::LoadConfig(path);
    } catch (const Error&) {
    }
    Fuzzing::EndRun();
    return 0;
}
