/*
 * Turns the command line into AppOptions, runs Play and maps the outcome to an exit status: 0 for
 * a normal end, 1 for a failed run, 2 for a bad command line.
 */
#include "app/App.h"
#include "app/Play.h"
#include "engine/core/LargePages.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <CLI/CLI.hpp>

namespace {

int Fail(const std::exception& error, int status)
{
    std::fprintf(stderr, "vantreles: %s\n", error.what());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    LargePages::UseForLargeBlocks(argv);
    AppOptions options;
    bool isLogged = false;
    CLI::App commandLine("Vantreles: raise an army and take the islands.", "vantreles");
    commandLine.set_version_flag("--version", "Vantreles " VANTRELES_VERSION);
    // The options are bound by reference: parse fills these fields, and one that is not given
    // keeps its default.
    commandLine.add_option("--data-dir", options.dataFolder, "Folder for saves and settings")->type_name("DIR");
    commandLine.add_option("--language", options.language, "Language of the texts")->check(CLI::IsMember({"en", "cn"}));
    commandLine.add_option("--scene", options.scene, "Scene to start in")->type_name("NAME")->capture_default_str();
    commandLine.add_flag("--log", isLogged, "Keep the debug log on");

    try {
        commandLine.parse(argc, argv);
        if (isLogged)
            Log::SetOutput(Log::Output::Always);
        Random::SeedByChance();
        Play(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Success is itself a ParseError, so it has to be caught first, or --help would end with
        // status 2.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(error, 2);
    } catch (const std::exception& error) {
        return Fail(error, 1);
    }
}
