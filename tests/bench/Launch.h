#pragma once

#include "support/TempFolder.h"

#include <cstdio>
#include <optional>
#include <string>

// A measurement run in a new process of this program, so that nothing which the earlier ones loaded is at hand. The
// process runs the one of that name, which finds itself inside and writes its findings as lines.
class Launch {
public:
    // In such a process.
    static bool IsInside();

    explicit Launch(const std::string& bench);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // The next line that it writes, without its end, or nothing once it has ended.
    std::optional<std::string> ReadLine();
    // Throws, with what it wrote to its error output, unless it ended well. The sound system of a machine without sound
    // writes there too, so it is shown only then.
    void Finish();

private:
    TempFolder folder;
    std::string errors = folder / "errors";
    FILE* output = nullptr;
};
