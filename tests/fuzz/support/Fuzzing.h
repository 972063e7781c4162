#pragma once

#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Driver;
class Services;

// What the fuzz targets share. Each target feeds its input to one reader of outside bytes, as the game calls it.
// libFuzzer drives a target in the fuzz build, and Replay.cpp runs it over its seeds in the test build.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, for the files that an input becomes.
const TempFolder& Folder();

// The services over Folder(), headless, for the rest of the process. `settings` is the text of its settings.ini,
// written when they first start.
Services& RunServices(const std::string& settings = "");

// The game's root with its managers and the player kPlayerId loaded, as the game starts; no page is on show.
constexpr const char* kPlayerId = "player";
void StartGame();
// Quits the game, forgets every entry of the store and ends the run.
void StopGame();

// The whole game, headless, started once and on the home page. Tolerates logged faults, which the log's own listener
// judges.
Driver& OnHomePage();
// Lines of a playtest script. Throws an Error when one fails.
void Play(const std::string& lines);

// Puts every static back, as between two starts of the game, so that no input leaves anything to the next.
void EndRun();

} // namespace Fuzzing
