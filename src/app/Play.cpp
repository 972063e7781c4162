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

#include <thread>

namespace {

// How often the services are looked after while the window is minimised.
constexpr std::chrono::milliseconds kBackgroundStep{200};

} // namespace

void Play(const AppOptions& options, const std::function<bool()>& isOver)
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
            if (isOver && isOver())
                return;
            std::this_thread::sleep_until(pacer.NextDue(FramePacer::Clock::now(), Time::TargetFrameRate()));
        }
    }
}
