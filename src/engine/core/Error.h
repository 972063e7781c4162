#pragma once

#include <stdexcept>
#include <string>

// A fault that the engine finds: a dead handle followed, a broken asset, a bad setting. Its text is one clear line.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "file:line: message", for faults in data.
    Error(const std::string& file, int line, const std::string& message);
};

// Hands the exception being handled to the log, with the stack on which it was thrown.
void ReportCurrentException();

// The edge of a callback: an exception ends the callback, is logged, and the game goes on.
template <class Function>
void Guarded(Function&& function) noexcept
{
    try {
        function();
    } catch (...) {
        ReportCurrentException();
    }
}

// A C++ symbol or type name as the source spells it.
std::string Demangle(const char* symbol);
