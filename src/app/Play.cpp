#include "app/Play.h"

#include "app/App.h"
#include "app/FramePacer.h"
#include "device/NotificationService.h"
#include "device/Services.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Manifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"

#include <array>
#include <csignal>
#include <thread>

namespace {

// How often the services are looked after while the window is minimised.
constexpr std::chrono::milliseconds kBackgroundStep{200};

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal)
{
    stopSignal = signal;
}

// While it lives, a hang-up or a termination ends the game as a closed window does. A second one ends it at once.
class StopSignals {
public:
    StopSignals()
    {
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (size_t index = 0; index < kSignals.size(); ++index)
            sigaction(kSignals[index], &action, &before[index]);
    }
    ~StopSignals()
    {
        for (size_t index = 0; index < kSignals.size(); ++index)
            sigaction(kSignals[index], &before[index], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool IsRaised() { return stopSignal != 0; }

private:
    static constexpr std::array kSignals{SIGHUP, SIGTERM};
    std::array<struct sigaction, kSignals.size()> before{};
};

} // namespace

void Play(const AppOptions& options, const std::function<bool()>& isOver)
{
    // Before the window, so that the window's library leaves these signals to us.
    const StopSignals stopSignals;
    Manifest::Verify(Resources::Folder());
    Window window("Vantreles", Sprite::Load("UI/Title/icon"));
    const AudioDevice audio;
    App app(options);
    Services::Notifications().onOpened = [&] { window.Raise(); };

    FramePacer pacer(FramePacer::Clock::now());
    for (window.ReadEvents(); !window.IsClosed() && !World::IsQuitRequested() && !StopSignals::IsRaised();
         window.ReadEvents()) {
        app.SetInBackground(window.IsMinimised());
        app.Frame(pacer.BeginFrame(FramePacer::Clock::now()), true);
        if (app.IsInBackground()) {
            std::this_thread::sleep_for(kBackgroundStep);
        } else {
            window.Present();
            if (isOver && isOver())
                return;
            std::this_thread::sleep_until(pacer.NextDue(FramePacer::Clock::now(), Time::TargetFrameRate()));
        }
    }
}
