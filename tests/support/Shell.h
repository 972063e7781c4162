#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

// What a shell command prints. Throws when it fails.
inline std::string OutputOf(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; pipe && (byte = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(byte);
    if (!pipe || pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command);
    return output;
}
