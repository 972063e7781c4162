#pragma once

#include <string>

// What the command line has chosen for this run, as far as the game needs to know.
struct LaunchOptions {
    // "en" or "cn"; empty when the game is to choose.
    std::string language;

    static LaunchOptions& Current();
};
