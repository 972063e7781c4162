/*
 * Reads the command line into Arguments, readies the data folder and the log, then lets a Script
 * drive the game through a Driver. The exit code is 0 only when the script has run to its end and
 * the driver has stopped without an exception.
 */
#include "engine/core/Log.h"
#include "play/Driver.h"
#include "play/Script.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace {

struct Arguments {
    std::string script;
    AppOptions app;
    std::uint64_t seed = 1;
    std::string shotFolder = "shots";
    bool isLogged = false;
};

int Play(Arguments arguments)
{
    // Declared before the driver and the script, so it is destroyed after them.
    const TempFolder scratch;
    if (arguments.app.dataFolder.empty())
        arguments.app.dataFolder = scratch.Path();
    // A script may empty it or write into it before the game has first started.
    if (std::error_code failure; !std::filesystem::create_directories(arguments.app.dataFolder, failure) && failure) {
        // An existing folder also makes create_directories return false, but without an error
        // code, so it does not end up here.
        std::cerr << arguments.app.dataFolder << ": " << failure.message() << std::endl;
        return 1;
    }
    Log::SetOutput(arguments.isLogged ? Log::Output::Always : Log::Output::Never);

    Driver driver(arguments.app, arguments.seed);
    Script script(driver, std::cout, arguments.shotFolder);
    try {
        if (arguments.script == "-")
            script.Run(std::cin, "input");
        else
            script.RunFile(arguments.script);
        // Within the try, so that an exception while stopping also counts as a failed run.
        driver.Stop();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << std::endl;
        // The script is declared outside the try, so it still exists here.
        script.ShowLastMoment();
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App commandLine("Plays the game from a script, without a window. See docs/playtest.md.", "playtest");
    commandLine.add_option("script", arguments.script, "The script, or - for standard input")->required();
    commandLine.add_option("--data-dir", arguments.app.dataFolder,
                           "Folder for saves and settings, made when missing; else a fresh one");
    commandLine.add_option("--seed", arguments.seed, "Of the game's and the monkey's chance")->capture_default_str();
    commandLine.add_option("--out", arguments.shotFolder, "Folder for pictures")->capture_default_str();
    commandLine.add_option("--language", arguments.app.language, "Of the texts")->check(CLI::IsMember({"en", "cn"}));
    commandLine.add_option("--scene", arguments.app.scene, "Scene to start in")->capture_default_str();
    commandLine.add_flag("--log", arguments.isLogged, "Print the debug log");
    // On a bad option, and on --help, this macro returns from main with CLI11's own exit code, and
    // nothing is played.
    CLI11_PARSE(commandLine, argc, argv);
    return Play(arguments);
}
