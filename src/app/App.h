#pragma once

#include <memory>
#include <string>

class Services;

struct AppOptions {
    // For saves and settings; the player's own folder when empty.
    std::string dataFolder;
    // "en" or "cn"; the game's choice when empty.
    std::string language;
    std::string scene = "loading";
    // Leaves the desktop alone: see Services::Mode.
    bool isHeadless = false;
};

// One run of the game, from its first scene to the quit. It has no window and no clock of its own: whoever holds it
// steps it. Only one exists at a time, and making another afterwards is a restart.
class App {
public:
    // Throws an Error, with one line fit for the player, when the game cannot start.
    explicit App(const AppOptions& options);
    ~App();

    // Plays one frame of that length; in the background, only the services go on. Throws when a scene is broken.
    void Frame(float seconds, bool isDrawn = false);

    bool IsInBackground() const { return isInBackground; }
    void SetInBackground(bool value);

    // Draws the game as it stands into a PNG file.
    void Screenshot(const std::string& path) const;

private:
    std::unique_ptr<Services> services;
    bool isInBackground = false;
};
