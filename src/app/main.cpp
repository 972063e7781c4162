#include "app/App.h"
#include "app/FramePacer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Manifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "platform/NotificationService.h"
#include "platform/Services.h"

#include <CLI/CLI.hpp>
#include <thread>

namespace {

// How often the services are looked after while the window is minimised.
constexpr std::chrono::milliseconds kBackgroundStep{200};

void Play(const AppOptions& options)
{
    Manifest::Verify(Resources::Folder());
    Window window("Vantreles", Sprite::Load("UI/Title/icon"));
    const AudioDevice audio;
    App app(options);
    Services::Notifications().onOpened = [&] { window.Raise(); };

    FramePacer pacer(FramePacer::Clock::now());
    for (window.ReadEvents(); !window.IsClosed() && !World::IsQuitRequested(); window.ReadEvents()) {
        app.SetInBackground(window.IsMinimised());
        app.Frame(pacer.BeginFrame(FramePacer::Clock::now()), true);
        if (app.IsInBackground()) {
            std::this_thread::sleep_for(kBackgroundStep);
        } else {
            window.Present();
            std::this_thread::sleep_until(pacer.NextDue(FramePacer::Clock::now(), Time::TargetFrameRate()));
        }
    }
}

int Fail(const std::exception& error, int status)
{
    std::fprintf(stderr, "vantreles: %s\n", error.what());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    AppOptions options;
    bool isLogged = false;
    CLI::App commandLine("Vantreles: raise an army and take the islands.", "vantreles");
    commandLine.set_version_flag("--version", "Vantreles " VANTRELES_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "Folder for saves and settings")->type_name("DIR");
    commandLine.add_option("--language", options.language, "Language of the texts")->check(CLI::IsMember({"en", "cn"}));
    commandLine.add_option("--scene", options.scene, "Scene to start in")->type_name("NAME")->capture_default_str();
    commandLine.add_flag("--log", isLogged, "Keep the debug log on");

    try {
        commandLine.parse(argc, argv);
        if (isLogged)
            Log::SetOutput(Log::Output::Always);
        Play(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(error, 2);
    } catch (const std::exception& error) {
        return Fail(error, 1);
    }
}
