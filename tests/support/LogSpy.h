#pragma once

#include "engine/core/Log.h"

#include <string_view>
#include <vector>

// Collects the log's messages of one type while it lives. An exception or a missing asset fails the test, unless a
// spy is waiting for it.
class LogSpy : Object {
public:
    explicit LogSpy(LogType type) : type(type)
    {
        spies.Add(this);
        Log::OnMessage().Add(static_cast<Object*>(this), [this](const LogMessage& message) {
            if (message.type == this->type)
                messages.push_back(message);
        });
    }

    ~LogSpy() override { spies.Remove(this); }

    // How many messages hold the text.
    int Count(std::string_view text = "") const
    {
        int count = 0;
        for (const LogMessage& message : messages)
            count += message.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    static bool IsExpected(LogType type)
    {
        for (const LogSpy* spy : spies) {
            if (spy->type == type)
                return true;
        }
        return false;
    }

    std::vector<LogMessage> messages;

private:
    static inline SafeList<const LogSpy*> spies;
    LogType type;
};
