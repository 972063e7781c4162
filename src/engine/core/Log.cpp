/*
 * Debug, Warning, Error and Missing all go through Write, which prints as the chosen output and
 * the enabled flag allow, then hands the message to the listeners unless a delivery is already
 * under way. Notice stands apart: it prints directly and reaches no listener.
 */
#include "engine/core/Log.h"

#include "engine/core/Statics.h"

#include <array>
#include <cstdio>
#include <set>

namespace Log {
namespace {

bool enabled = true;
Output chosenOutput = Output::AsTheGameSets;
const StaticReset reset(Lifetime::Run, enabled);

void Print(const LogMessage& message)
{
    // Indexed by LogType, so the order must follow the enum's.
    constexpr std::array kLabels{"", "warning: ", "error: ", "missing: ", "exception: "};
    std::fprintf(stderr, "%s%s\n%s", kLabels.at(static_cast<std::size_t>(message.type)), message.text.c_str(),
                 message.stackTrace.c_str());
}

// A fault that comes back in every frame is told once.
bool IsUntoldFault(const LogMessage& message)
{
    // Bounds the set: once 100 texts are held, even a new fault is not told.
    constexpr std::size_t kMostTold = 100;
    static std::set<std::string> told;
    return (message.type == LogType::Missing || message.type == LogType::Exception) && told.size() < kMostTold &&
           told.insert(message.text).second;
}

} // namespace

void Debug(std::string text)
{
    Write({LogType::Debug, std::move(text)});
}

void Warning(std::string text)
{
    Write({LogType::Warning, std::move(text)});
}

void Error(std::string text)
{
    Write({LogType::Error, std::move(text)});
}

void Missing(std::string text)
{
    Write({LogType::Missing, std::move(text)});
}

void Write(const LogMessage& message)
{
    // With the log switched off by the game, a new fault is printed without its stack.
    // Output::Never prints neither form.
    if (chosenOutput == Output::Always || (chosenOutput == Output::AsTheGameSets && enabled))
        Print(message);
    else if (chosenOutput == Output::AsTheGameSets && IsUntoldFault(message))
        Print({message.type, message.text});

    // A listener that logs or throws must not feed itself.
    static bool isDelivering = false;
    // Sets the flag and tells whether it was set already. A message logged from within a listener
    // is thus printed as usual but not delivered.
    if (std::exchange(isDelivering, true))
        return;
    try {
        OnMessage()(message);
    } catch (const std::exception& exception) {
        Print({LogType::Exception, exception.what()});
    }
    isDelivering = false;
}

void Notice(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

Event<const LogMessage&>& OnMessage()
{
    // Built at the first call, so initialisers of other statics can add listeners whatever order
    // they run in.
    static Event<const LogMessage&> event;
    return event;
}

void SetEnabled(bool isEnabled)
{
    enabled = isEnabled;
}

void SetOutput(Output output)
{
    chosenOutput = output;
}

} // namespace Log
