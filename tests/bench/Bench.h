#pragma once

#include <cstddef>
#include <functional>
#include <string>

// One measurement of ./bench, declared as a static. It prints its figures as "name: value" lines.
class Bench {
public:
    Bench(const char* name, void (*run)());

    // Runs those whose names hold `filter`, each in a fresh world.
    static void RunAll(const std::string& filter);

    static void Report(const std::string& name, double value, const std::string& unit = "");
    // With what the figure should come to, such as "at most 50".
    static void Report(const std::string& name, double value, const std::string& unit, const std::string& goal);
    // The median of that many calls.
    static double Milliseconds(int calls, const std::function<void()>& work);
    // How often `work` calls operator new from this program's own thread.
    static std::size_t Allocations(const std::function<void()>& work);
    static double PeakMegabytes();
};
