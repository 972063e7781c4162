#include "fuzz/support/Fuzzing.h"

#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/scene/World.h"
#include "play/Driver.h"
#include "play/Script.h"
#include "support/GameRoot.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

constexpr std::int64_t kNoonOfMarch10th2026 = 1'773'144'000'000;

void RunScript(Driver& driver, const std::string& lines)
{
    std::istringstream stream(lines);
    std::ostringstream output;
    Script(driver, output, Fuzzing::Folder() / "shots").Run(stream, "fuzz");
}

void StartAfresh()
{
    WallClock::UseVirtual(kNoonOfMarch10th2026);
    Random::Seed(1);
}

} // namespace

// A reader refuses bad bytes by its own means: an exception that reaches the log is as much a fault as a crash, and
// ends the process so that the fuzzer keeps the input. A missing asset is not, since bytes may name art that does not
// exist; a target whose driver fails on logged faults counts it all the same.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const Object listener;
    Log::SetOutput(Log::Output::Never);
    Log::OnMessage().Add(&listener, [](const LogMessage& message) {
        if (message.type != LogType::Exception)
            return;
        std::fprintf(stderr, "%s\n%s\n", message.text.c_str(), message.stackTrace.c_str());
        std::abort();
    });
    StartAfresh();
    return 0;
}

const TempFolder& Fuzzing::Folder()
{
    static const TempFolder folder;
    return folder;
}

Services& Fuzzing::RunServices(const std::string& settings)
{
    static std::optional<Services> services;
    if (!services) {
        Files::Write(Folder() / "settings.ini", settings);
        services.emplace(Folder().Path(), Services::Mode::Headless);
    }
    return *services;
}

void Fuzzing::StartGame()
{
    RunServices();
    StartGameRoot(kPlayerId);
}

void Fuzzing::StopGame()
{
    World::Quit();
    Services::Prefs().DeleteAll();
    EndRun();
}

Driver& Fuzzing::OnHomePage()
{
    static Driver driver{{.dataFolder = Folder().Path()}, 1};
    if (!driver.IsRunning()) {
        driver.failsOnLoggedFaults = false;
        RunScript(driver, "until page HomePage");
        // Before the engine's statics, which the game has made since the driver, are gone.
        std::atexit([] { driver.Stop(); });
    }
    return driver;
}

void Fuzzing::Play(const std::string& lines)
{
    RunScript(OnHomePage(), lines);
}

void Fuzzing::EndRun()
{
    StaticReset::End(Lifetime::Run);
    StartAfresh();
}
