// The player's settings.ini in the data folder, read over the shipped defaults when the services start. A broken
// one stops the game with a message.

#include "device/Services.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Files::Write(Fuzzing::Folder() / "settings.ini", Fuzzing::Text(data, size));
    try {
        const Services services(Fuzzing::Folder().Path(), Services::Mode::Headless);
    } catch (const Error&) {
    }
    Fuzzing::EndRun();
    return 0;
}
