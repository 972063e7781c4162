#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The game itself, in a window that no display shows, on that data folder.
pid_t StartGame(const TempFolder& folder)
{
    const std::string program = Files::ProgramFolder() + "/vantreles";
    std::vector<const char*> arguments{program.c_str(), "--data-dir", folder.Path().c_str(), nullptr};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The GL driver keeps some of what it allocates until the process ends, in a library that is gone by the leak
    // check; the game's own leaks are found by the tests that run it in their own process.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0").c_str(), 1);
    pid_t game = 0;
    if (posix_spawn(&game, program.c_str(), nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) != 0)
        throw std::runtime_error(program + " cannot be started");
    return game;
}

// Its exit status; a kill after so long is a failure.
int AwaitEnd(pid_t game, std::chrono::seconds patience)
{
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
        if (waitpid(game, &status, WNOHANG) == game)
            return status;
        std::this_thread::sleep_for(10ms);
    }
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    ADD_FAILURE() << "the game did not end";
    return status;
}

TEST(PlayTest, AHangUpOrATerminationEndsTheGameAsAClosedWindowDoesWithItsLastSave)
{
    for (const int signal : {SIGHUP, SIGTERM}) {
        const TempFolder folder;
        const pid_t game = StartGame(folder);
        const auto isPlaying = [&] {
            return Files::Read(folder / "events.jsonl").value_or("").find("page_show") != std::string::npos;
        };
        for (const auto end = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < end && !isPlaying();)
            std::this_thread::sleep_for(20ms);
        const std::string log = folder / "preferences.db-wal";
        ASSERT_TRUE(isPlaying() && std::filesystem::exists(log)) << "the game never got to its home page";

        kill(game, signal);
        const int status = AwaitEnd(game, 30s);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(signal) << ": status " << status;
        EXPECT_FALSE(std::filesystem::exists(log)) << strsignal(signal) << ": the store was not closed";
    }
}

} // namespace
