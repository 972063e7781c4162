#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Error.h"

// Holds the services' answers until the start of the next frame, so that none arrives inside the call that asked.
class Mailbox {
public:
    void Post(Action answer) { answers.push_back(std::move(answer)); }

    // What is posted meanwhile waits for the next delivery.
    void Deliver()
    {
        for (const Action& answer : std::exchange(answers, {}))
            Guarded(answer);
    }

private:
    std::vector<Action> answers;
};
