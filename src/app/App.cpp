/*
 * Drives one run of the game for a caller that owns the loop. The constructor sets up the
 * services, then loads the tables and the first scene. Frame polls the services, steps the world
 * unless the game is in the background, and commits; the destructor quits the world.
 */
#include "app/App.h"

#include "device/LaunchOptions.h"
#include "device/Services.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "game/config/ConfigManager.h"

#include <utility>

App::App(const AppOptions& options)
    : services(
          std::make_unique<Services>(options.dataFolder.empty() ? Services::DefaultDataFolder() : options.dataFolder,
                                     options.isHeadless ? Services::Mode::Headless : Services::Mode::Desktop))
{
    LaunchOptions::Current().language = options.language;
    try {
        // A scene reads the tables itself, but a fault in one of its callbacks would only be logged.
        ConfigManager::LoadConfig(Resources::Folder() + ConfigManager::kConfigFile);
        Scenes::LoadNow(options.scene);
    } catch (...) {
        // No destructor runs for a constructor that throws, so the world is quit here, while the
        // services still exist.
        World::Quit();
        throw;
    }
}

App::~App()
{
    // Members are destroyed after this body, so the services outlive the quit.
    World::Quit();
}

void App::Frame(float seconds, bool isDrawn)
{
    if (isInBackground) {
        services->Poll();
    } else {
        Time::BeginFrame(seconds);
        Input::BeginFrame();
        services->Poll();
        Pointers::Dispatch();
        World::Step();
        Layout::RefreshAll();
        if (isDrawn)
            Rendering::DrawFrame();
    }
    services->Commit();
}

void App::SetInBackground(bool value)
{
    // Play calls this before each frame, so only a real change may go further.
    if (std::exchange(isInBackground, value) == value)
        return;
    Input::CancelTouches();
    AudioDevice::SetInBackground(value);
    services->SetInBackground(value);
    World::SetPaused(value);
    services->Commit();
}

void App::Screenshot(const std::string& path) const
{
    Rendering::Screenshot().SavePng(path);
}
