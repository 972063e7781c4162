/*
 * Starts this program again through a shell, marked by a variable, and reads its standard output
 * through a pipe. ReadLine must not follow Finish, which gives up the pipe.
 */
#include "bench/Launch.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kInsideVariable = "VANTRELES_BENCH_LAUNCHED";

} // namespace

bool Launch::IsInside()
{
    return std::getenv(kInsideVariable) != nullptr;
}

Launch::Launch(const std::string& bench)
{
    // Resolved here, as within the shell the link would name the shell; exec lets pclose see the
    // program's own status.
    const std::string command =
        fmt::format("{}=1 SDL_VIDEODRIVER=${{SDL_VIDEODRIVER:-offscreen}} exec '{}' '{}' 2>'{}'", kInsideVariable,
                    std::filesystem::read_symlink("/proc/self/exe").string(), bench, errors);
    output = popen(command.c_str(), "r");
    if (output == nullptr)
        throw std::runtime_error("this program cannot be started again");
}

Launch::~Launch()
{
    if (output != nullptr)
        pclose(output);
}

std::optional<std::string> Launch::ReadLine()
{
    std::string line;
    for (int next = std::fgetc(output); next != EOF; next = std::fgetc(output)) {
        if (next == '\n')
            return line;
        line += static_cast<char>(next);
    }
    // An unended last line still counts.
    return line.empty() ? std::nullopt : std::optional(line);
}

void Launch::Finish()
{
    // Drained first, or the process could block on a full pipe.
    while (ReadLine()) {
    }
    // Emptied so that the destructor won't close it again.
    const int status = pclose(std::exchange(output, nullptr));
    if (status != 0) {
        std::ifstream written(errors);
        throw std::runtime_error("the launched measurement failed:\n" +
                                 std::string(std::istreambuf_iterator<char>(written), {}));
    }
}
