#pragma once

#include "engine/core/Event.h"

#include <string>

enum class LogType {
    Debug,
    Warning,
    Error,
    Missing, // an asset or a text that should exist does not
    Exception,
};

struct LogMessage {
    LogType type;
    std::string text;
    std::string stackTrace;
};

// The debug log. Its output goes to standard error; switched off, it still gives one line for each exception and
// missing asset. Its listeners hear everything regardless.
namespace Log {

void Debug(std::string text);
void Warning(std::string text);
void Error(std::string text);
void Missing(std::string text);
void Write(const LogMessage& message);

// What the player must be told even with the output off, such as a save that cannot be written.
void Notice(const std::string& text);

Event<const LogMessage&>& OnMessage();

void SetEnabled(bool isEnabled);

// A choice made on the command line or by a test, which holds over SetEnabled.
enum class Output { AsTheGameSets, Always, Never };
void SetOutput(Output output);

} // namespace Log
