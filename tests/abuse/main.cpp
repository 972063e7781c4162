/*
 * Reads the command line, runs exactly one of three kinds of rough play and turns its verdict into
 * the exit code, 0 when sound and 1 when not. Options are bound by reference to local variables,
 * so these must hold their defaults before they are bound and must outlive the parse. The run
 * itself starts only after parsing, with the log output switched off.
 */
#include "abuse/Abuse.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

// Long runs of rough play: random touches, kills and a soak. Each has a short form among the tests.
int main(int argc, char** argv)
{
    CLI::App commandLine("Plays the game roughly for a long time, and reports what breaks.", "abuse");
    commandLine.require_subcommand(1);
    int processes = 1;
    // This belongs to the program and not to a subcommand, so it goes before the subcommand's
    // name, as in `--processes 4 kills 100`. The soak does not use it.
    commandLine.add_option("--processes", processes, "How many run at once")->capture_default_str();

    Abuse::TouchRun touches;
    CLI::App* random = commandLine.add_subcommand("touches", "Random touches over seeds and saves");
    random->add_option("count", touches.touches)->required();
    random->add_option("--per-seed", touches.touchesPerSeed)->capture_default_str();
    random->add_option("--burst", touches.burst, "Touches between checks")->capture_default_str();
    random->add_option("--first-seed", touches.firstSeed)->capture_default_str();
    random->add_option("--out", touches.shots, "Folder for pictures of faults")->capture_default_str();

    int kills = 0;
    int perFolder = 25;
    CLI::App* killing = commandLine.add_subcommand("kills", "Kills of the game at random moments");
    killing->add_option("count", kills)->required();
    killing->add_option("--per-folder", perFolder, "Kills on one data folder")->capture_default_str();
    bool killsWindows = false;
    int windowStep = 1;
    killing->add_flag("--windows", killsWindows, "Then kills at the frames of each reward in flight");
    // A step of 0 is turned down by the parser and never reaches the run.
    killing->add_option("--window-step", windowStep, "Of those frames, kills at one in so many")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();

    double hours = 0;
    double sampleMinutes = 5;
    int drawsOneFrameIn = 30;
    CLI::App* soak = commandLine.add_subcommand("soak", "All modes in one process, with memory sampled");
    soak->add_option("hours", hours, "Of game time")->required();
    soak->add_option("--sample-minutes", sampleMinutes)->capture_default_str();
    soak->add_option("--draw-one-frame-in", drawsOneFrameIn, "So that the art is loaded as in play; 0 draws none")
        ->capture_default_str();

    // On a bad command line or a call for help this macro returns from main, so nothing below
    // runs.
    CLI11_PARSE(commandLine, argc, argv);
    Log::SetOutput(Log::Output::Never);
    bool isSound = false;
    if (random->parsed())
        isSound = Abuse::RunTouches(touches, processes);
    else if (killing->parsed()) {
        isSound = Abuse::RunKills(kills, perFolder, processes);
        // The call stands before `&& isSound` so that the window kills run even when the random
        // kills have already failed.
        if (killsWindows)
            isSound = Abuse::RunWindowKills(windowStep, processes) && isSound;
    } else
        isSound = Abuse::RunSoak(hours, sampleMinutes, drawsOneFrameIn);
    return isSound ? 0 : 1;
}
