/*
 * Runs registered benchmarks and prints their figures. Constructing a Bench files a function under
 * a name in one map; main passes the first command-line argument to RunAll, which calls the
 * functions whose names contain it. The replaced global operator new counts per thread, and
 * Allocations takes the difference of that count around a piece of work.
 */
#include "bench/Bench.h"
#include "engine/core/LargePages.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/core.h>
#include <map>
#include <sys/resource.h>

namespace {

thread_local std::size_t allocationCount = 0;

// The map is built on first use, so Bench objects made during static initialization find it ready
// whatever the order of the files.
std::map<std::string, void (*)()>& Benches()
{
    static std::map<std::string, void (*)()> benches;
    return benches;
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocationCount;
    // malloc(0) may return null, which would pass for exhausted memory here, so a size of 0 asks
    // for one byte.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

Bench::Bench(const char* name, void (*run)())
{
    Benches()[name] = run;
}

void Bench::RunAll(const std::string& filter)
{
    for (const auto& [name, run] : Benches()) {
        // An empty filter is found at position 0 of every name, so it runs them all.
        if (name.find(filter) == name.npos)
            continue;
        Random::Seed(1);
        run();
        World::Quit();
    }
}

void Bench::Report(const std::string& name, double value, const std::string& unit)
{
    fmt::print("{}: {:.4g}{}{}\n", name, value, unit.empty() ? "" : " ", unit);
    std::fflush(stdout);
}

void Bench::Report(const std::string& name, double value, const std::string& unit, const std::string& goal)
{
    fmt::print("{}: {:.4g}{}{} (goal: {}{}{})\n", name, value, unit.empty() ? "" : " ", unit, goal,
               unit.empty() ? "" : " ", unit);
    std::fflush(stdout);
}

double Bench::Milliseconds(int calls, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < calls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // The middle of the sorted times, the upper one for an even count: of 4 times, index 2.
    return times.at(times.size() / 2);
}

std::size_t Bench::Allocations(const std::function<void()>& work)
{
    const std::size_t before = allocationCount;
    work();
    return allocationCount - before;
}

double Bench::PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Measured as the game runs: see the game's own start.
int main(int argc, char** argv)
{
    LargePages::UseForLargeBlocks(argv);
    Bench::RunAll(argc > 1 ? argv[1] : "");
}
