// The remote configuration's answer, fetched over HTTP, activated, kept for the next start and read back, and the
// season that the ladder takes from it.

#include "device/RemoteConfig.h"
#include "device/Services.h"
#include "engine/core/Error.h"
#include "fuzz/support/Fuzzing.h"
#include "game/net/NetUtils.h"
#include "game/pvp/UserPvpData.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace {

constexpr int kOk = 200;

// Polls the services until the step has called back.
void Await(Services& services, void (RemoteConfig::*step)(Action))
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    bool isDone = false;
    (Services::Remote().*step)([&isDone] { isDone = true; });
    while (!isDone) {
        if (steady_clock::now() > deadline)
            throw Error("the remote configuration never called back");
        services.Poll();
        std::this_thread::sleep_for(100us);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LoopbackServer server;
    Services& services = Fuzzing::RunServices("[network]\nremoteConfig = " + server.Address() + "\n");
    server.Answer(kOk, std::string(Fuzzing::Text(data, size)));
    Await(services, &RemoteConfig::Fetch);
    Await(services, &RemoteConfig::Activate);
    Await(services, &RemoteConfig::EnsureInitialized);
    if (std::optional<PVP_Date> season = NetUtils::GetPvpDate()) {
        UserPvpData& ladder = UserPvpData::Instance();
        ladder.serverData = std::move(*season);
        ladder.PvpSeasonEndTimeCountDown();
    }
    return 0;
}
