/*
 * Runs headless services on a temporary folder and lets a test answer for the player. Restart
 * builds the services and gives them scripted overlays, which store callbacks for the test to
 * call. PollUntil then drives the services until a condition holds, and JournalLines filters a
 * journal from the same folder.
 */
#include "support/TestServices.h"

#include <chrono>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

bool ScriptedOverlays::ShowVideo(float, Action onWatched, Action onClosed)
{
    watchVideo = std::move(onWatched);
    closeVideo = std::move(onClosed);
    return canShow;
}

bool ScriptedOverlays::ShowPurchase(const Product&, Callback<bool> onAnswer)
{
    answerPurchase = std::move(onAnswer);
    return canShow;
}

TestServices::TestServices(const std::string& settings)
{
    Restart(settings);
}

void TestServices::Restart(const std::string& settings)
{
    // The old services end before their settings file is overwritten.
    services.reset();
    Files::Write(folder / "settings.ini", settings);
    services.emplace(folder.Path(), Services::Mode::Headless);
    auto scripted = std::make_unique<ScriptedOverlays>();
    // Taken before the move below, which leaves `scripted` null.
    overlays = scripted.get();
    services->SetOverlays(std::move(scripted));
}

void TestServices::PollUntil(const std::function<bool()>& isDone, const std::function<void()>& step)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!isDone()) {
        if (steady_clock::now() > deadline)
            throw std::runtime_error("the awaited answer never came");
        step ? step() : services->Poll();
        std::this_thread::sleep_for(1ms);
    }
}

std::vector<std::string> TestServices::JournalLines(const std::string& journal, const std::string& text) const
{
    std::vector<std::string> lines = Split(Files::Read(folder / (journal + ".jsonl")).value_or(""), '\n');
    // An empty `text` is found at position 0 of any line, so then only blank lines go.
    std::erase_if(lines, [&](const std::string& line) { return line.empty() || line.find(text) == std::string::npos; });
    return lines;
}
